// The planner's count of a swipe against the turning input: the bot's finger drags whole steps of 99
// pixels, the rest up to the screen's side, lifts with a last little move (the tower flings on) and goes down
// again at the other side. The planner must never count on more turn than that gives.
#include <gtest/gtest.h>

#include <cmath>

#include "game/bot/RoutePlanner.h"
#include "tests/game/turning_fixture.h"

namespace {

constexpr float kMargin = 20.0f;  // as the bot keeps from the sides
constexpr float kStep = 99.0f;

class BotSwipe : public TurningScene {
protected:
    BotSwipe() { scene.RunFrame(1.0f / 60); }  // the run starts

    // The event the finger made at the end of the last frame reaches the turning input after its update.
    void Deliver(engine::TouchPhase phase, float x) {
        input.QueueTouch(0, phase, {x, 900.0f});
        input.BeginFrame();
        if (phase == engine::TouchPhase::Began) control->OnPress(true, 0);
        if (phase == engine::TouchPhase::Moved) control->OnDrag({0.0f, 0.0f}, 0);
        if (phase == engine::TouchPhase::Ended) control->OnPress(false, 0);
    }

    // Degrees the tower turns while the finger swipes left from `x` for `frames` frames as the bot does;
    // after that the finger only goes down again if it is up.
    float SwipeLeft(float x, int frames) {
        Deliver(engine::TouchPhase::Began, x);
        const float start = control->currentAngle;
        bool down = true;
        for (int frame = 0; frame < frames + 6; ++frame) {
            scene.RunFrame(1.0f / 60);
            if (!down) {
                x = kWidth - kMargin;
                Deliver(engine::TouchPhase::Began, x);
                down = true;
            } else if (frame >= frames) {
                continue;
            } else if (x - kStep >= kMargin) {
                Deliver(engine::TouchPhase::Moved, x -= kStep);
            } else if (x - kMargin >= 0.5f) {
                Deliver(engine::TouchPhase::Moved, x = kMargin);
            } else {
                Deliver(engine::TouchPhase::Ended, x -= 1.0f);
                down = false;
            }
        }
        const float turned = std::abs(control->currentAngle - start);
        Deliver(engine::TouchPhase::Ended, x + 1.0f);  // the next swipe starts with a new press
        return turned;
    }

};

TEST_F(BotSwipe, ThePlannerCountsNoMoreThanTheFingerTurnsAndAtMostAStepLess) {
    RoutePlanner planner;
    planner.settings.swipeDegrees = (kWidth - 2.0f * kMargin) * 50.0f / kWidth;
    const float rooms[] = {0.0f, 2.0f, 4.4f, 10.0f, 24.0f, 46.0f};
    const int durations[] = {3, 6, 12, 25, 40};
    for (float room : rooms) {
        for (int frames : durations) {
            SCOPED_TRACE(testing::Message() << "room " << room << ", frames " << frames);
            const float turned = SwipeLeft(kMargin + room * kWidth / 50.0f, frames);
            const float counted = planner.Swiped(room, static_cast<float>(frames), true);
            EXPECT_LE(counted, turned + 0.01f);
            EXPECT_GE(counted, turned - planner.settings.degreesPerFrame - 0.01f);
        }
    }
}

}  // namespace
