/*
 * Feeds presses, drags and releases to the tower's control and checks the angle, the fling and the
 * finger it tracks. A drag step changes currentAngle at once and is stored in speedList, a release
 * turns the stored steps into currentAngleSpeed, and a scene frame carries the angle to the
 * tower's transform. Tests therefore read currentAngle straight after an event, but mostly run a
 * frame before reading the tower's yaw. The messages for a run's start, failure and continue reset
 * or block parts of this state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "tests/game/turning_fixture.h"

namespace {

// Degrees for a drag of `pixels` on the 1080-pixel screen.
constexpr float Degrees(float pixels) {
    // The full width is worth 50 degrees, so 540 pixels give 25. Dragging right lowers the angle,
    // hence the minus signs in the tests.
    return pixels / TurningScene::kWidth * 50.0f;
}

// Fingers are driven the way the input surface reports them: the touch state of the frame first, then the
// event with the touch's id.
class TurningInput : public TurningScene {
protected:
    TurningInput() {
        Messenger::AddListener(ConstantVar::Messenger_TurnCylinder, this, &TurningInput::TurnCylinder);
        scene.RunFrame(1.0f / 60);  // the first run starts
    }
    ~TurningInput() override {
        // The message bus outlives the fixture, so a handler left registered would point at a
        // destroyed object.
        Messenger::RemoveListener(ConstantVar::Messenger_TurnCylinder, this, &TurningInput::TurnCylinder);
    }

    void Touch(int id, engine::TouchPhase phase, float x) {
        input.QueueTouch(id, phase, {x, 900.0f});
        // Makes the queued touch the current state, which the control's handlers read next.
        input.BeginFrame();
    }
    void Down(int id, float x) {
        Touch(id, engine::TouchPhase::Began, x);
        control->OnPress(true, id);
    }
    void Move(int id, float x) {
        Touch(id, engine::TouchPhase::Moved, x);
        // The event's own delta is zero, so the turning must come from the touch's position.
        control->OnDrag({0.0f, 0.0f}, id);
    }
    void Up(int id, float x) {
        Touch(id, engine::TouchPhase::Ended, x);
        control->OnPress(false, id);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame(1.0f / 60);
    }
    // Maps the yaw to a signed angle: a transform reading of 310 degrees comes back as -50.
    float TowerYaw() const { return engine::DeltaAngle(0.0f, tower->localEulerAngles().y); }

    void TurnCylinder() { turnCylinder++; }

    int turnCylinder = 0;
};

TEST_F(TurningInput, OneDragStepCountsAtMostAHundredPixels) {
    struct Case {
        float dx, angle;
    } cases[] = {{50, -Degrees(50)},   {100, -Degrees(100)}, {101, -Degrees(100)},
                 {300, -Degrees(100)}, {-300, Degrees(100)}, {0, 0}};
    for (const Case& c : cases) {
        // A run start zeroes the angle, so a row sees only its own step and not a running sum.
        Messenger::Broadcast(ConstantVar::Messenger_StartGame);
        Down(0, 500.0f);
        Move(0, 500.0f + c.dx);
        EXPECT_NEAR(control->currentAngle, c.angle, 1e-4f) << c.dx;
        ASSERT_EQ(control->speedList.size(), 1u);
        EXPECT_NEAR(control->speedList.back(), c.angle, 1e-4f) << c.dx;
        // The extra pixel makes the release count as movement. Without it the press would stay
        // tracked into the next row.
        Up(0, 500.0f + c.dx + 1.0f);
    }
}

TEST_F(TurningInput, ADragAcrossTheScreenTurnsTheTowerFiftyDegrees) {
    Down(0, 0.0f);
    // Twelve steps of 90 pixels, each under the 100-pixel cap, add up to the full 1080.
    for (float x = 90.0f; x <= kWidth; x += 90.0f) Move(0, x);
    EXPECT_NEAR(control->currentAngle, -50.0f, 1e-3f);
    Frames(1);
    EXPECT_NEAR(TowerYaw(), -50.0f, 1e-2f) << "the frame writes the angle to the tower";
}

TEST_F(TurningInput, TheFirstDragOfARunIsAnnouncedOnce) {
    Down(0, 500.0f);
    Move(0, 520.0f);
    Move(0, 540.0f);
    EXPECT_EQ(turnCylinder, 1);
    Messenger::Broadcast(ConstantVar::Messenger_Revive);
    Move(0, 560.0f);
    EXPECT_EQ(turnCylinder, 1) << "a continue does not re-arm it";
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);
    Move(0, 580.0f);
    EXPECT_EQ(turnCylinder, 2);
}

TEST_F(TurningInput, AReleaseFlingsWithTheLastFourSteps) {
    Down(0, 100.0f);
    float x = 100.0f;
    for (float step : {10.0f, 20.0f, 30.0f, 40.0f, 50.0f}) Move(0, x += step);
    EXPECT_EQ(control->speedList.size(), 4u);
    Up(0, x + 5.0f);
    EXPECT_FALSE(control->onPressed);
    // The 10-pixel step has dropped out of the list and the release's own 5 pixels are not added:
    // 140 pixels are 6.48 degrees, times 6 gives about -38.9 degrees a second.
    EXPECT_NEAR(control->currentAngleSpeed, -6.0f * Degrees(20 + 30 + 40 + 50), 1e-3f);
    const float angle = control->currentAngle;
    Frames(10);
    EXPECT_LT(control->currentAngle, angle) << "the fling keeps turning the same way";
}

TEST_F(TurningInput, AFlingOfAHundredDegreesASecondIsUnderOneAfter53Frames) {
    control->currentAngleSpeed = 100.0f;
    Frames(52);
    // Checks on both sides of the 53rd frame catch a decay that is too fast as well as one that is
    // too slow.
    EXPECT_GE(control->currentAngleSpeed, 1.0f);
    Frames(1);
    EXPECT_LT(control->currentAngleSpeed, 1.0f);
    EXPECT_GT(control->currentAngleSpeed, 0.0f);
    EXPECT_NEAR(TowerYaw(), control->currentAngle, 1e-2f);
}

TEST_F(TurningInput, AHeldFingerStopsTheFling) {
    control->currentAngleSpeed = 80.0f;
    Down(0, 300.0f);
    EXPECT_EQ(control->currentAngleSpeed, 0.0f);
    control->currentAngleSpeed = 80.0f;
    // The finger has not moved, yet the drag event alone stops the fling.
    Move(0, 300.0f);
    EXPECT_EQ(control->currentAngleSpeed, 0.0f);
}

TEST_F(TurningInput, AReleaseWithoutMovementIsNotAccepted) {
    Down(0, 500.0f);
    Move(0, 560.0f);
    Up(0, 560.0f);
    EXPECT_TRUE(control->onPressed) << "the press stays tracked";
    EXPECT_EQ(control->currentAngleSpeed, 0.0f);
    Down(0, 600.0f);  // handled as the release: a fling from the earlier step
    EXPECT_FALSE(control->onPressed);
    // The stored 60-pixel step is 2.78 degrees, so the fling starts at about -16.7 degrees a
    // second.
    EXPECT_NEAR(control->currentAngleSpeed, -6.0f * Degrees(60), 1e-3f);
}

TEST_F(TurningInput, EventsOfAnotherFingerAreIgnored) {
    Down(1, 500.0f);
    Down(2, 700.0f);
    Move(2, 800.0f);
    // Finger 1 is still on the screen, so finger 2 can neither turn the tower nor end the press.
    Up(2, 900.0f);
    EXPECT_EQ(control->currentAngle, 0.0f);
    EXPECT_TRUE(control->onPressed);
    EXPECT_EQ(control->touchID, 1);
}

// A tap leaves its press tracked; a later finger with another id must still be able to turn the tower.
TEST_F(TurningInput, ANewFingerTakesOverFromATapThatLeftTheScreen) {
    Down(3, 500.0f);
    Up(3, 500.0f);
    ASSERT_TRUE(control->onPressed);
    input.BeginFrame();  // the next frame: finger 3 is gone
    Down(4, 200.0f);
    EXPECT_EQ(control->touchID, 4);
    Move(4, 250.0f);
    // The step is measured from finger 4's own press at 200. Measured from finger 3's 500 it would
    // turn the other way.
    EXPECT_NEAR(control->currentAngle, -Degrees(50), 1e-4f);
}

TEST_F(TurningInput, WhileAHudButtonIsHeldTheAngleWaitsForTheFrame) {
    GameUI::isPressGameUIBtn = true;
    Down(0, 500.0f);
    Move(0, 600.0f);
    Frames(2);
    EXPECT_NEAR(TowerYaw(), 0.0f, 1e-4f);
    // The flag is static, so clearing it also keeps it from reaching later tests.
    GameUI::isPressGameUIBtn = false;
    Frames(1);
    EXPECT_NEAR(TowerYaw(), -Degrees(100), 1e-3f);
}

TEST_F(TurningInput, DragsWhileTheRunIsOverAreIgnored) {
    Down(0, 500.0f);
    Messenger::Broadcast(ConstantVar::Messenger_GameFail);
    Move(0, 600.0f);
    EXPECT_EQ(control->currentAngle, 0.0f);
    EXPECT_EQ(turnCylinder, 0);
}

TEST_F(TurningInput, ARunStartTurnsTheTowerBackAndAContinueKeepsTheAngle) {
    Down(0, 500.0f);
    Move(0, 600.0f);
    Up(0, 650.0f);
    Frames(1);
    // Read after the frame, because the fling has moved the angle by then.
    const float angle = control->currentAngle;
    Messenger::Broadcast(ConstantVar::Messenger_Revive);
    EXPECT_EQ(control->currentAngle, angle);
    EXPECT_EQ(control->currentAngleSpeed, 0.0f);
    EXPECT_TRUE(control->speedList.empty());
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);
    EXPECT_EQ(control->currentAngle, 0.0f);
    // No frame runs after the message, so the run start itself must reset the transform.
    EXPECT_NEAR(TowerYaw(), 0.0f, 1e-4f);
    EXPECT_TRUE(control->isRestart);
}

}  // namespace
