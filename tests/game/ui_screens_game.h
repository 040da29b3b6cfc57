#pragma once
// The whole game scene as the game builds it (BuildGameScene), over an in-memory settings store and real
// input, for the screens' tests that need the tower and the ball too.
#include <optional>
#include <string>

#include "engine/app/AppFrame.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/MemorySettingsStore.h"
#include "engine/io/Resources.h"
#include "game/scene/GameAssets.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSession.h"

namespace screens_test {

struct WholeGame {
    engine::MemorySettingsStore store;
    engine::Resources resources{std::string(RINGFALL_SOURCE_DIR) + "/assets"};
    GameAssets assets{resources};
    engine::Input input;
    engine::Scene scene;
    std::optional<GameSession> session;

    WholeGame() {
        engine::Services& s = scene.services();
        s.resources = &resources;
        s.settings = &store;
        s.input = &input;
        s.prefabs = &assets.prefabs();
        session.emplace(scene);
        BuildGameScene(scene, assets);
    }
    void Frame() { engine::AppFrame::Run(scene, 1.0f / 60.0f); }
    void Wait(float seconds) {
        const float end = scene.time().unscaledTime + seconds;
        while (scene.time().unscaledTime < end - 1e-4f) Frame();
    }
};

}  // namespace screens_test
