#pragma once
// TurningScene: a run in play with the tower's turning input on its tower, on a 1080-pixel screen, for
// tests that drive the input by hand. It brings the run state, the prefs and the host to launch values and
// lets them go again.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/MemorySettingsStore.h"
#include "game/core/ABTest.h"
#include "game/core/GameController.h"
#include "game/core/Prefs.h"
#include "game/scene/ProcessState.h"
#include "game/services/Platform.h"
#include "game/tower/PlatformControl.h"
#include "game/ui/GameUI.h"

class TurningScene : public ::testing::Test {
public:
    static constexpr float kWidth = 1080.0f;

protected:
    TurningScene() {
        ResetProcessState();
        Prefs::Bind(&store);
        input.SetScreenSize(static_cast<int>(kWidth), 1920);
        scene.services().input = &input;
        tower = scene.CreateGameObject("Platforms")->transform();
        control = scene.CreateGameObject("InputSurface")->AddComponent<PlatformControl>();
        control->platformTrans = tower;
        scene.CreateGameObject("GameController")->AddComponent<GameController>();
    }
    ~TurningScene() override {
        Prefs::Bind(nullptr);  // the scene is still here: the bus keeps its handlers until it goes
    }

    engine::MemorySettingsStore store;
    engine::Input input;
    engine::Scene scene;
    engine::Transform* tower = nullptr;
    PlatformControl* control = nullptr;
};
