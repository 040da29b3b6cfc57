// Touches and the whole game scene: a finger on the screens' widgets belongs to the UI, not to the tower;
// the HUD's sound button.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/audio/SoundController.h"
#include "game/tower/PlatformControl.h"
#include "game/ui/QuitUI.h"
#include "ui_screens_game.h"

namespace {

// A sideways drag of 500 pixels from `from`, one step a frame.
void Drag(screens_test::WholeGame& g, engine::Vector2 from = {300.0f, 900.0f}) {
    // Press, moves and release each get a frame of their own, so the game sees a steady drag of 50
    // pixels a frame. The release is at the point of the last move and adds no turn.
    g.input.QueueMouseDown(from);
    g.Frame();
    for (int i = 1; i <= 10; ++i) {
        g.input.QueueMouseMove({from.x + i * 50.0f, from.y});
        g.Frame();
    }
    g.input.QueueMouseUp({from.x + 500.0f, from.y});
    g.Frame();
}

TEST(ScreensTouch, AFingerThatGoesDownOnAHudButtonNeverTurnsTheTower) {
    screens_test::WholeGame g;
    g.Frame();
    auto* control = g.scene.FindObjectOfType<PlatformControl>();
    ASSERT_NE(control, nullptr);
    engine::GameObject* button = g.scene.Find("UIRoot/GameUI/SoundHold/SoundBtn");
    ASSERT_NE(button, nullptr);
    // Queued mouse positions are in screen pixels, so the button's place on the canvas is
    // converted first.
    const engine::Vector3 onButton = g.scene.FindObjectOfType<engine::UiRoot>()->WorldToScreenPoint(
        button->transform()->position());
    Drag(g, {onButton.x, onButton.y});
    EXPECT_EQ(control->currentAngle, 0.0f) << "the drag began on the sound button";
    // The same drag from an empty spot has to turn the tower; without this check the zero above
    // could also come from a drag that never works.
    Drag(g);
    EXPECT_NE(control->currentAngle, 0.0f) << "a drag on the open screen turns the tower";
}

TEST(ScreensTouch, ADragOnTheQuitPromptDoesNotTurnTheTower) {
    screens_test::WholeGame g;
    g.Frame();
    auto* control = g.scene.FindObjectOfType<PlatformControl>();
    ASSERT_NE(control, nullptr);
    Drag(g);
    // The angle must differ from zero before the prompt opens, so that the later comparison proves
    // the tower was held and not reset.
    const float turned = control->currentAngle;
    EXPECT_NE(turned, 0.0f) << "a drag on the HUD turns the tower";
    g.input.QueueKey(engine::KeyCode::Escape, true);
    g.input.QueueKey(engine::KeyCode::Escape, false);
    g.Frame();
    // Ends the test if the prompt did not open, since the drag below would then be an ordinary
    // one.
    ASSERT_TRUE(g.scene.FindObjectOfType<QuitUI>()->IsOpen());
    Drag(g);
    EXPECT_EQ(control->currentAngle, turned) << "the paused game stays as it was";
}

TEST(ScreensTouch, TheSoundButtonSwitchesTheSoundAndShowsItsState) {
    screens_test::WholeGame g;
    g.Frame();
    auto* sound = g.scene.Find("UIRoot/GameUI/SoundHold/SoundBtn")->GetComponent<engine::Sprite>();
    EXPECT_EQ(sound->spriteName, "shengYin_01");
    // The first tap switches the sound off and the second on again, so both pictures are checked
    // against the controller's state.
    for (const char* shown : {"shengYin_02", "shengYin_01"}) {
        g.input.Queue(engine::InputEvent::MakeTap("SoundBtn"));
        g.Frame();
        g.Frame();  // the release
        EXPECT_EQ(sound->spriteName, shown);
        EXPECT_EQ(SoundController::Instance()->IsSoundOn(), std::string(shown) == "shengYin_01");
    }
    // The default of -1 tells a volume that was really stored from one that was never written.
    EXPECT_EQ(g.store.GetFloat("PlayerPrefs_VolumeBg", -1.0f), 1.0f);
}

}  // namespace
