#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ball_fixture.h"
#include "engine/physics/RingSectorCollider.h"
#include "tower_fixture.h"

namespace {

using ball_test::BusLog;
using tower_test::TowerScene;

// The story tower with the ball as the game builds it, started by the game controller.
struct BallOnTower {
    TowerScene s;
    BusLog bus;
    engine::SphereCollider* collider = nullptr;
    engine::Rigidbody* body = nullptr;

    BallOnTower() {
        s.scene.physics().SetGravity({0.0f, ball_test::kGravity, 0.0f});
        engine::GameObject* object = s.ball->gameObject();
        object->SetTag(ConstantVar::Tag_Ball);
        collider = object->AddComponent<engine::SphereCollider>();
        collider->radius = ball_test::kBallRadius;
        collider->isTrigger = true;
        body = object->AddComponent<engine::Rigidbody>();
        object->AddComponent<BallPhysics>();
        s.scene.CreateGameObject("GameController")->AddComponent<GameController>();
        Step();  // the controller starts the first run
    }
    ~BallOnTower() { GameController::ResetStaticState(); }

    void Step() { s.scene.RunFrame(ball_test::kStep); }
    template <class Done>
    bool StepUntil(Done done, float seconds = 4.0f) {
        for (int i = 0; i < static_cast<int>(seconds / ball_test::kStep); ++i) {
            Step();
            if (done()) return true;
        }
        return false;
    }
    // The ring placed `index` rings below the first one (0: the first ring).
    engine::Transform* Ring(int index) const {
        const int entry = index == 0 ? 0 : 5 * index;
        return s.Entry(entry)->transform();
    }
    // Turns the tower so that a segment of `ring` with this tag lies under the ball's track (yaw 180).
    void TurnSegmentUnderBall(engine::Transform* ring, const char* tag) {
        for (engine::Transform* part : ring->children()) {
            if (!part->gameObject()->CompareTag(tag)) continue;
            const float yaw = part->eulerAngles().y;
            s.tower->transform()->Rotate({0.0f, engine::DeltaAngle(yaw, 180.0f), 0.0f});
            return;
        }
        FAIL() << "no " << tag << " segment on " << ring->gameObject()->name();
    }
};

TEST(BallOnTower, TheBallLandsOnTheFirstRingAndBouncesOnIt) {
    BallOnTower t;
    ASSERT_TRUE(t.StepUntil([&] { return t.bus.Count("BallHitPlatform") == 3; }));
    EXPECT_TRUE(t.bus.passes.empty());
    EXPECT_EQ(PlatformManager::currPlatformIndex, 0);
    // Bouncing on a ring never takes the ball below its middle, where it would count as passed.
    EXPECT_GT(t.s.ball->GetBallLowestPosY(), t.Ring(0)->position().y);
}

TEST(BallOnTower, DragFollowsTheLevelProgress) {
    BallOnTower t;
    const int entries = 5 * 8 + 6;  // the fixture's level has 8 ordinary rings
    struct Case {
        int index;
        float drag;
    } cases[] = {{0, 1.5f},
                 {entries / 2, 1.5f - 1.0f * (entries / 2) / float(entries)},
                 {entries, 0.5f},
                 {entries + 20, 0.5f}};
    for (const Case& c : cases) {
        PlatformManager::currPlatformIndex = c.index;
        t.Step();
        EXPECT_NEAR(t.body->drag, c.drag, 1e-5f) << c.index;
    }
}

// Three rings fallen through without a touch make a streak of 15: the next contact smashes the ring, even
// on a hazard.
TEST(BallOnTower, AStreakOfThreeRingsSmashesTheNextRingItTouches) {
    BallOnTower t;
    ASSERT_TRUE(t.StepUntil([&] { return t.bus.Count("BallHitPlatform") == 1; }));
    t.TurnSegmentUnderBall(t.Ring(3), ConstantVar::Tag_Fail);
    t.collider->SetEnabled(false);  // falls through the rings above as if through their gaps
    ASSERT_TRUE(t.StepUntil([&] { return t.s.ball->continuousCount == 15; }));
    std::vector<int> passes;
    for (int n = 0; n < 15; ++n) passes.push_back(n);
    EXPECT_EQ(t.bus.passes, passes);
    EXPECT_EQ(PlatformManager::currPlatformIndex, 15) << "the current entry is the third ring";

    t.collider->SetEnabled(true);
    ASSERT_TRUE(t.StepUntil([&] { return t.bus.Count("BallHitCollider") > 0; }, 0.5f));
    EXPECT_EQ(t.bus.shocks, std::vector<int>{15});
    EXPECT_EQ(t.bus.Count("GameFail"), 0);
    EXPECT_EQ(t.s.ball->continuousCount, 0);
    EXPECT_EQ(PlatformManager::currPlatformIndex, 16) << "the smashed ring is passed";
    EXPECT_EQ(t.body->velocity.y, BallPhysics::BounceSpeed);
}

// Entries the ball skipped within one step are passed before its contact is judged.
TEST(BallOnTower, AContactFirstPassesTheEntriesStillAboveThePiece) {
    BallOnTower t;
    ASSERT_TRUE(t.StepUntil([&] { return t.bus.Count("BallHitPlatform") == 1; }));
    engine::Transform* ring = t.Ring(2);
    t.TurnSegmentUnderBall(ring, ConstantVar::Tag_Normal);
    t.s.ball->transform()->SetPosition({0.0f, ring->position().y + 2.0f, -9.4f});
    t.body->velocity = {0.0f, -60.0f, 0.0f};
    ASSERT_TRUE(t.StepUntil([&] { return t.bus.Count("BallHitPlatform") == 2; }, 0.2f));
    std::vector<int> passes;
    for (int n = 0; n < 10; ++n) passes.push_back(n);
    EXPECT_EQ(t.bus.passes, passes) << "the first ring, the first ordinary ring and its triggers";
    EXPECT_EQ(t.bus.motivateTips, std::vector<int>{10});
    EXPECT_EQ(PlatformManager::currPlatformIndex, 10);
    EXPECT_EQ(t.s.ball->continuousCount, 0);
}

}  // namespace
