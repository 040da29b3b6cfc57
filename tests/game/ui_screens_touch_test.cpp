// Touches and the whole game scene: a finger on the screens' widgets belongs to the UI, not to the tower.
#include <gtest/gtest.h>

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
#include "game/tower/PlatformControl.h"
#include "game/ui/QuitUI.h"

namespace {

struct GameScene {
    engine::MemorySettingsStore store;
    engine::Resources resources{std::string(RINGFALL_SOURCE_DIR) + "/assets"};
    GameAssets assets{resources};
    engine::Input input;
    engine::Scene scene;
    std::optional<GameSession> session;
    GameScene() {
        engine::Services& s = scene.services();
        s.resources = &resources;
        s.settings = &store;
        s.input = &input;
        s.prefabs = &assets.prefabs();
        session.emplace(scene);
        BuildGameScene(scene, assets);
    }
    void Frame() { engine::AppFrame::Run(scene, 1.0f / 60.0f); }
    // A sideways drag across half the screen, one step a frame.
    void Drag() {
        input.QueueMouseDown({300.0f, 900.0f});
        Frame();
        for (int i = 1; i <= 10; ++i) {
            input.QueueMouseMove({300.0f + i * 50.0f, 900.0f});
            Frame();
        }
        input.QueueMouseUp({800.0f, 900.0f});
        Frame();
    }
};

TEST(ScreensTouch, ADragOnTheQuitPromptDoesNotTurnTheTower) {
    GameScene g;
    g.Frame();
    auto* control = g.scene.FindObjectOfType<PlatformControl>();
    ASSERT_NE(control, nullptr);
    g.Drag();
    const float turned = control->currentAngle;
    EXPECT_NE(turned, 0.0f) << "a drag on the HUD turns the tower";
    g.input.QueueKey(engine::KeyCode::Escape, true);
    g.input.QueueKey(engine::KeyCode::Escape, false);
    g.Frame();
    ASSERT_TRUE(g.scene.FindObjectOfType<QuitUI>()->IsOpen());
    g.Drag();
    EXPECT_EQ(control->currentAngle, turned) << "the paused game stays as it was";
}

}  // namespace
