// Touches and the whole game scene: a finger on the screens' widgets belongs to the UI, not to the tower;
// the HUD's sound button.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/audio/SoundController.h"
#include "game/tower/PlatformControl.h"
#include "game/ui/QuitUI.h"
#include "ui_screens_game.h"

namespace {

// A sideways drag across half the screen, one step a frame.
void Drag(screens_test::WholeGame& g) {
    g.input.QueueMouseDown({300.0f, 900.0f});
    g.Frame();
    for (int i = 1; i <= 10; ++i) {
        g.input.QueueMouseMove({300.0f + i * 50.0f, 900.0f});
        g.Frame();
    }
    g.input.QueueMouseUp({800.0f, 900.0f});
    g.Frame();
}

TEST(ScreensTouch, ADragOnTheQuitPromptDoesNotTurnTheTower) {
    screens_test::WholeGame g;
    g.Frame();
    auto* control = g.scene.FindObjectOfType<PlatformControl>();
    ASSERT_NE(control, nullptr);
    Drag(g);
    const float turned = control->currentAngle;
    EXPECT_NE(turned, 0.0f) << "a drag on the HUD turns the tower";
    g.input.QueueKey(engine::KeyCode::Escape, true);
    g.input.QueueKey(engine::KeyCode::Escape, false);
    g.Frame();
    ASSERT_TRUE(g.scene.FindObjectOfType<QuitUI>()->IsOpen());
    Drag(g);
    EXPECT_EQ(control->currentAngle, turned) << "the paused game stays as it was";
}

TEST(ScreensTouch, TheSoundButtonSwitchesTheSoundAndShowsItsState) {
    screens_test::WholeGame g;
    g.Frame();
    auto* sound = g.scene.Find("UIRoot/GameUI/SoundHold/SoundBtn")->GetComponent<engine::Sprite>();
    EXPECT_EQ(sound->spriteName, "shengYin_01");
    for (const char* shown : {"shengYin_02", "shengYin_01"}) {
        g.input.Queue(engine::InputEvent::MakeTap("SoundBtn"));
        g.Frame();
        g.Frame();  // the release
        EXPECT_EQ(sound->spriteName, shown);
        EXPECT_EQ(SoundController::Instance()->IsSoundOn(), std::string(shown) == "shengYin_01");
    }
    EXPECT_EQ(g.store.GetFloat("PlayerPrefs_VolumeBg", -1.0f), 1.0f);
}

}  // namespace
