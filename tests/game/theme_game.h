#pragma once
// ThemeGame: the whole game scene as every program builds it (GameInstance) in one theme, over an
// in-memory settings store and real input, for the tests that look at what a theme puts into the scene.
// It runs no frame by itself.
#include <memory>
#include <string>

#include "engine/app/AppFrame.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/MemorySettingsStore.h"
#include "engine/io/Resources.h"
#include "game/core/ConstantVar.h"
#include "game/scene/GameInstance.h"
#include "game/theme/ThemeType.h"

namespace theme_test {

struct ThemeGameOptions {
    int level = 0;  // the stored level the first run starts at; 0 leaves it to the first launch's
    int width = 1080;
    int height = 1920;
};

struct ThemeGame {
    explicit ThemeGame(ThemeType theme, ThemeGameOptions options = {}) {
        if (options.level > 0) store.SetInt(ConstantVar::PlayerPrefs_CurrLevel, options.level);
        GameServices services;
        services.resources = &resources;
        services.settings = &store;
        services.input = &input;
        services.theme = theme;
        input.SetScreenSize(options.width, options.height);
        game = std::make_unique<GameInstance>(services);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::AppFrame::Run(game->scene(), 1.0f / 60.0f);
    }
    engine::Scene& scene() { return game->scene(); }

    engine::MemorySettingsStore store;
    engine::Resources resources{std::string(RINGFALL_SOURCE_DIR) + "/assets"};
    engine::Input input;
    std::unique_ptr<GameInstance> game;
};

}  // namespace theme_test
