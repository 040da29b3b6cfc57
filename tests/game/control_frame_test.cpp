// The tower's turning input in the whole game, fed as a player's input script: the tower shows a drag in
// the frame the finger moved, and the turning keys turn it as a drag across the screen in a third of a
// second would, held as long as they are held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/tower/PlatformControl.h"
#include "ui_screens_game.h"

namespace {

using screens_test::WholeGame;

class TurningInTheGame : public testing::Test {
protected:
    TurningInTheGame() {
        Messenger::AddListener(ConstantVar::Messenger_TurnCylinder, this, &TurningInTheGame::Turned);
        for (int i = 0; i < 600 && !GameController::IsGameActive(); ++i) game.Frame();
        control = game.scene.FindObjectOfType<PlatformControl>();
    }
    ~TurningInTheGame() override {
        Messenger::RemoveListener(ConstantVar::Messenger_TurnCylinder, this, &TurningInTheGame::Turned);
    }
    void Turned() { ++turns; }

    // Plays `script` (frames counted from the next frame as 1) and returns the tower's yaw, as drawn,
    // at the end of each of `frames` frames.
    std::vector<float> Play(const std::string& script, int frames) {
        std::string error;
        auto parsed = engine::ScriptedInput::Parse(script, "test", error);
        EXPECT_TRUE(parsed) << error;
        std::vector<float> yaws;
        for (int f = 1; f <= frames && parsed; ++f) {
            parsed->Feed(game.input, f);
            game.Frame();
            yaws.push_back(engine::DeltaAngle(0.0f, control->platformTrans->localEulerAngles().y));
        }
        return yaws;
    }

    WholeGame game;
    PlatformControl* control = nullptr;
    int turns = 0;
};

// Degrees a drag of `pixels` turns the tower on the 1080-pixel screen.
float Degrees(float pixels) {
    return pixels / 1080.0f * 50.0f;
}

TEST_F(TurningInTheGame, TheTowerShowsADragInTheFrameTheFingerMoved) {
    ASSERT_TRUE(GameController::IsGameActive());
    ASSERT_TRUE(control && control->platformTrans);
    const std::vector<float> yaw = Play("1 down 540 900\n2 move 600 900\n3 move 690 900\n5 up 700 900\n", 6);
    EXPECT_NEAR(yaw[0], 0.0f, 1e-4f) << "a press turns nothing";
    EXPECT_NEAR(yaw[1], -Degrees(60), 1e-3f) << "the first move shows in its own frame";
    EXPECT_NEAR(yaw[2], -Degrees(150), 1e-3f);
    EXPECT_NEAR(yaw[3], -Degrees(150), 1e-3f) << "a finger held still holds the tower";
    EXPECT_LT(yaw[5], yaw[4]) << "the release flings on";
    EXPECT_EQ(turns, 1);
}

TEST_F(TurningInTheGame, TheTurningKeysTurnAsADragAcrossTheScreenInAThirdOfASecond) {
    struct Case {
        std::vector<std::string> keys;  // held from frame 1 to frame 20 (up in frame 21)
        float degrees;                  // the tower's yaw after 20 frames
    } cases[] = {
        {{"left"}, 50.0f},         {{"a"}, 50.0f},         {{"right"}, -50.0f}, {{"d"}, -50.0f},
        {{"left", "right"}, 0.0f}, {{"a", "left"}, 50.0f},
    };
    for (const Case& c : cases) {
        Messenger::Broadcast(ConstantVar::Messenger_StartGame);
        turns = 0;
        std::string script, up, name;
        for (const std::string& key : c.keys) {
            script += "1 key " + key + " down\n";
            up += "21 key " + key + " up\n";
            name += key + " ";
        }
        const std::vector<float> yaw = Play(script + up, 24);
        EXPECT_NEAR(yaw[19], c.degrees, 1e-2f) << name << ": as the frame ends, the tower shows it";
        EXPECT_NEAR(yaw[23], c.degrees, 1e-2f) << name << ": a key let go stops the tower, no fling";
        EXPECT_EQ(turns, c.degrees != 0.0f ? 1 : 0) << name << ": the first turn hides the drag guide";
    }
}

TEST_F(TurningInTheGame, TheKeysLeaveTheTowerAloneUnderTheQuitPrompt) {
    const std::vector<float> yaw = Play("1 back\n10 key left down\n40 key left up\n", 40);
    EXPECT_NEAR(yaw.back(), 0.0f, 1e-4f);
    EXPECT_EQ(turns, 0);
}

}  // namespace
