// The planner's count of a swipe against the turning input: the bot's finger drags whole steps of 99
// pixels, the rest up to the screen's side, lifts with a last little move (the tower flings on) and goes down
// again at the other side. The planner must never count on more turn than that gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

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

    // The tower's turn after each frame while the finger swipes left from `x` for `frames` frames as the bot
    // does, after `before` whole steps that count for the fling but not for the turn; after that the
    // finger only goes down again if it is up. `made` receives what the turning input remembers once the
    // steps before are made (degrees the way of the swipe, oldest first).
    std::vector<float> SwipeLeft(float x, int frames, int before = 0,
                                 RoutePlanner::StepHistory* made = nullptr) {
        Deliver(engine::TouchPhase::Began, x);
        for (int step = 0; step < before; ++step) {
            scene.RunFrame(1.0f / 60);
            Deliver(engine::TouchPhase::Moved, x -= kStep);
        }
        if (made) {
            made->fill(0.0f);
            const std::vector<float>& steps = control->speedList;
            const size_t kept = std::min(steps.size(), made->size());
            for (size_t i = 0; i < kept; ++i)
                (*made)[made->size() - kept + i] = steps[steps.size() - kept + i];
        }
        const float start = control->currentAngle;
        std::vector<float> turned;
        bool down = true;
        for (int frame = 0; frame < frames + 6; ++frame) {
            scene.RunFrame(1.0f / 60);
            turned.push_back(std::abs(control->currentAngle - start));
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
        scene.RunFrame(1.0f / 60);
        turned.push_back(std::abs(control->currentAngle - start));
        Deliver(engine::TouchPhase::Ended, x + 1.0f);  // the next swipe starts with a new press
        return turned;
    }

    static float PixelsOf(float degrees) { return degrees * kWidth / 50.0f; }
};

TEST_F(BotSwipe, ThePlannerCountsNoMoreThanTheFingerTurnsAndAtMostAStepLess) {
    RoutePlanner planner;
    planner.settings.swipeDegrees = (kWidth - 2.0f * kMargin) * 50.0f / kWidth;
    const float rooms[] = {0.0f, 2.0f, 4.4f, 10.0f, 24.0f, 46.0f};
    const int durations[] = {3, 6, 12, 25, 40};
    for (float room : rooms) {
        for (int frames : durations) {
            SCOPED_TRACE(testing::Message() << "room " << room << ", frames " << frames);
            const float turned = SwipeLeft(kMargin + PixelsOf(room), frames).back();
            const float counted = planner.Swiped(room, static_cast<float>(frames), true);
            EXPECT_LE(counted, turned + 0.01f);
            EXPECT_GE(counted, turned - planner.settings.degreesPerFrame - 0.01f);
        }
    }
}

TEST_F(BotSwipe, ALiftFlingsOnWithTheStepsAlreadyMadeAndNoTurnItJumpsOverIsCountedOn) {
    // The finger has made some whole steps of this swipe and has a little room left before the side: a
    // lift there flings the tower on with those steps too, and the tower cannot stop inside the fling.
    RoutePlanner planner;
    planner.settings.swipeDegrees = (kWidth - 2.0f * kMargin) * 50.0f / kWidth;
    const float stepDegrees = kStep * 50.0f / kWidth;
    const float rooms[] = {0.0f, 0.3f, 1.0f, 3.0f};
    const int before[] = {1, 2, 4};
    constexpr int kFrames = 12;
    for (float room : rooms) {
        for (int steps : before) {
            SCOPED_TRACE(testing::Message() << "room " << room << ", steps before " << steps);
            RoutePlanner::StepHistory made{};
            const std::vector<float> turned = SwipeLeft(
                kMargin + PixelsOf(room + static_cast<float>(steps) * stepDegrees), kFrames, steps, &made);
            const RoutePlanner::SwipeReach reach =
                planner.Swipe(room, static_cast<float>(kFrames), true, made);
            EXPECT_LE(reach.turned, turned.back() + 0.01f);
            EXPECT_GE(reach.turned, turned.back() - planner.settings.degreesPerFrame - 0.01f);
            ASSERT_GE(reach.jumpCount, 1);
            // The first jump is the lift at the side: from where the tower stood at the side to where the
            // fling left it, which is all of the fling but a few hundredths of a degree.
            const RoutePlanner::SwipeReach::Jump& jump = reach.jumps[0];
            EXPECT_NEAR(jump.from, room, 0.01f);
            const auto landed =
                std::find_if(turned.begin(), turned.end(), [&](float t) { return t > room + 0.01f; });
            ASSERT_NE(landed, turned.end());
            EXPECT_GE(*landed, jump.to - 0.01f);
            EXPECT_LE(*landed, jump.to + 0.05f);
        }
    }
}

}  // namespace
