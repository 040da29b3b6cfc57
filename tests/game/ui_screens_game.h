#pragma once
// The whole game scene as every program builds it (GameInstance), over an in-memory settings store and
// real input, for the screens' tests that need the tower and the ball too.
#include <string>

#include "engine/app/AppFrame.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/MemorySettingsStore.h"
#include "engine/io/Resources.h"
#include "game/scene/GameInstance.h"

namespace screens_test {

struct WholeGame {
    engine::MemorySettingsStore store;
    engine::Resources resources{std::string(RINGFALL_SOURCE_DIR) + "/assets"};
    engine::Input input;
    GameInstance game{Services()};
    engine::Scene& scene = game.scene();

    GameServices Services() {
        GameServices services;
        services.resources = &resources;
        services.settings = &store;
        services.input = &input;
        return services;
    }
    void Frame() { engine::AppFrame::Run(scene, 1.0f / 60.0f); }
    void Wait(float seconds) {
        const float end = scene.time().unscaledTime + seconds;
        while (scene.time().unscaledTime < end - 1e-4f) Frame();
    }
};

}  // namespace screens_test
