/*
 * Drops a ball onto small hand-built rings and checks what a contact does to its speed, its
 * streak, the messages it sends and the state of the run. A test builds a fresh BallScene for each
 * case, sets the streak or other state directly, then runs 0.02 s frames until a message or a
 * state appears. Contacts come from ring segments told apart by tag, while passes are made by
 * calling PassPlatform by hand, so the test chooses when they happen. Run start and continue are
 * triggered by broadcasting their messages and checked straight after, with no frame in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ball_fixture.h"
#include "engine/render/Texture.h"
#include "engine/render/material/Material.h"

namespace {

using ball_test::BallScene;

// What a contact leads to: a bounce off a safe piece, a smash from a long streak, a death, the
// win, or no reaction in the run.
enum class Outcome { Bounce, Smash, Die, Win, Nothing };

TEST(BallContact, TagAndStreakDecideTheContact) {
    // Streaks sit on both sides of the limits: at 14 a Normal key bounces and a Fail key kills, at
    // 15 both are smashed. A tip needs a streak of 2 on a Normal key but just 1 on Fail or
    // Success, and a Success key still wins at 20.
    struct Case {
        const char* tag;
        int streak;
        Outcome outcome;
        int motivateTip;  // -1: none sent
    } cases[] = {
        {"Normal", 0, Outcome::Bounce, -1},    {"Normal", 1, Outcome::Bounce, -1},
        {"Normal", 2, Outcome::Bounce, 2},     {"Normal", 14, Outcome::Bounce, 14},
        {"Normal", 15, Outcome::Smash, 15},    {"Normal", 40, Outcome::Smash, 40},
        {"Fail", 0, Outcome::Die, -1},         {"Fail", 1, Outcome::Die, 1},
        {"Fail", 14, Outcome::Die, 14},        {"Fail", 15, Outcome::Smash, 15},
        {"Success", 0, Outcome::Win, -1},      {"Success", 1, Outcome::Win, 1},
        {"Success", 20, Outcome::Win, 20},     {"FailHigh", 5, Outcome::Nothing, -1},
        {"Untagged", 5, Outcome::Nothing, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " with a streak of " + std::to_string(c.streak));
        BallScene s;
        std::vector<std::string> analytics;
        Platform::SetAnalyticsObserver([&](std::string_view t, std::string_view n, std::string_view v) {
            analytics.push_back(std::string(t) + "/" + std::string(n) + "/" + std::string(v));
        });
        s.Segment(s.Ring(0.0f), c.tag);
        s.ball->continuousCount = c.streak;
        // Below -5 the ball is clear of the ring at height 0, which ends the cases where no
        // contact message comes.
        s.RunUntil([&] { return s.bus.Count("BallHitCollider") > 0 || s.BallY() < -5.0f; });

        std::vector<int> tips;
        if (c.motivateTip >= 0) tips.push_back(c.motivateTip);
        EXPECT_EQ(s.bus.motivateTips, tips);
        std::vector<int> shocks;
        if (c.outcome == Outcome::Smash) shocks.push_back(c.streak);
        EXPECT_EQ(s.bus.shocks, shocks);
        EXPECT_EQ(s.bus.Count("GameFail"), c.outcome == Outcome::Die ? 1 : 0);
        EXPECT_EQ(s.bus.Count("GameSuccess"), c.outcome == Outcome::Win ? 1 : 0);
        // A smash sends BallHitPlatform like a bounce but is not counted as a touch, so touchCount
        // tells the two apart.
        EXPECT_EQ(s.difficulty->touchCount, c.outcome == Outcome::Bounce ? 1 : 0);
        switch (c.outcome) {
            case Outcome::Bounce:
            case Outcome::Smash:
            case Outcome::Win:
                // Exact equality holds because the contact sets the speed after the step's
                // gravity; one more step would already take off 3 (150 x 0.02).
                EXPECT_EQ(s.body->velocity.y, BallPhysics::BounceSpeed);
                EXPECT_EQ(s.ball->continuousCount, 0);
                EXPECT_EQ(s.bus.Count("BallHitPlatform"), c.outcome == Outcome::Win ? 0 : 1);
                // A smash sends BallHitCollider twice for its single contact.
                EXPECT_EQ(s.bus.Count("BallHitCollider"), c.outcome == Outcome::Smash ? 2 : 1);
                EXPECT_EQ(GameController::IsGameActive(), c.outcome != Outcome::Win);
                EXPECT_EQ(s.ball->isSuccess, c.outcome == Outcome::Win);
                break;
            case Outcome::Die:
                EXPECT_TRUE(s.body->isKinematic);
                EXPECT_FALSE(s.ballEntity->activeSelf());
                EXPECT_FALSE(GameController::IsGameActive());
                EXPECT_EQ(s.ball->continuousCount, 0);
                // The whole list is compared, so a death has to report level 1 once and nothing
                // else.
                EXPECT_EQ(analytics, std::vector<std::string>{"Level(1-50)/Level_Fail/1"});
                break;
            case Outcome::Nothing:
                // Count looks names up without inserting them, so the map stays empty unless a
                // message came.
                EXPECT_TRUE(s.bus.counts.empty());
                EXPECT_EQ(s.ball->continuousCount, c.streak);
                EXPECT_LT(s.body->velocity.y, 0.0f);
                break;
        }
    }
}

// A smash voids the other contacts of its physics step: the ball lands on the edge between two segments
// and touches both in one step.
TEST(BallContact, ContactsAfterASmashInTheSameStepAreIgnored) {
    struct Case {
        const char* first;
        const char* second;
        int streak;
        int hitPlatform, hitCollider, shocks, deaths;
    } cases[] = {
        {"Normal", "Normal", 15, 1, 2, 1, 0},  // the second safe key neither bounces nor smashes again
        {"Normal", "Fail", 15, 1, 2, 1, 0},    // nor does the hazard next to it kill
        {"Fail", "Normal", 15, 1, 2, 1, 0},
        {"Normal", "Normal", 0, 2, 2, 0, 0},  // without a smash both contacts count as bounces
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "|" + c.second + " streak " + std::to_string(c.streak));
        BallScene s;
        engine::Transform* ring = s.Ring(0.0f);
        // Each segment is 30 degrees wide, so the two cover 150 to 180 and 180 to 210 and share
        // the edge at 180, right under the ball.
        s.Segment(ring, c.first, 165.0f);
        s.Segment(ring, c.second, 195.0f);
        s.ball->continuousCount = c.streak;
        ASSERT_TRUE(s.RunUntil([&] { return s.bus.Count("BallHitCollider") > 0; }));
        EXPECT_EQ(s.bus.Count("BallHitPlatform"), c.hitPlatform);
        EXPECT_EQ(s.bus.Count("BallHitCollider"), c.hitCollider);
        EXPECT_EQ(static_cast<int>(s.bus.shocks.size()), c.shocks);
        EXPECT_EQ(s.bus.Count("GameFail"), c.deaths);
        EXPECT_EQ(s.ball->isSuperBreakInSameFrame, c.shocks > 0);
        // The next step's contacts count again.
        s.ball->continuousCount = 3;
        // The ring goes at the ball's own height so that the next step touches it; a streak of 3
        // is too short for another smash.
        s.Segment(s.Ring(s.BallY()), "Normal");
        s.Frame();
        // Just one more: the two old segments are not reported again.
        EXPECT_EQ(s.bus.Count("BallHitPlatform"), c.hitPlatform + 1);
        EXPECT_FALSE(s.ball->isSuperBreakInSameFrame);
    }
}

// A safe key put around the ball is touched in the next physics step: a contact at a chosen time.
TEST(BallContact, TwoBouncesInsideATenthOfASecondSetTheVelocityOnce) {
    BallScene s;
    auto keyAtBall = [&] { s.Segment(s.Ring(s.BallY()), "Normal"); };
    s.Segment(s.Ring(0.0f), "Normal");
    ASSERT_TRUE(s.RunUntil([&] { return s.bus.Count("BallHitPlatform") == 1; }));
    EXPECT_EQ(s.body->velocity.y, BallPhysics::BounceSpeed);

    s.Frame();
    s.ball->continuousCount = 1;
    keyAtBall();
    s.Frame();  // 0.04 s after the first bounce
    EXPECT_EQ(s.bus.Count("BallHitPlatform"), 2) << "the contact still counts as a bounce";
    EXPECT_EQ(s.ball->continuousCount, 0);
    EXPECT_EQ(s.difficulty->touchCount, 2);
    // Gravity alone has taken off 2 steps x 3 = 6 since the bounce, which is past the margin of 5;
    // a velocity set again would read the full bounce speed.
    EXPECT_LT(s.body->velocity.y, BallPhysics::BounceSpeed - 5.0f) << "but the velocity is not set again";

    s.Frames(3);
    keyAtBall();
    s.Frame();  // 0.12 s after the first bounce
    EXPECT_EQ(s.bus.Count("BallHitPlatform"), 3);
    EXPECT_EQ(s.body->velocity.y, BallPhysics::BounceSpeed);
}

TEST(BallContact, AfterTheWinTheBallKeepsBouncingWithoutRunMessages) {
    BallScene s;
    s.Segment(s.Ring(0.0f), "Success");
    ASSERT_TRUE(s.RunUntil([&] { return s.bus.Count("GameSuccess") == 1; }));
    // Long enough for a smash during a run, so the empty shocks and tips below are due to the win.
    s.ball->continuousCount = 20;
    s.RunUntil([] { return false; }, 4.0f);
    EXPECT_EQ(s.bus.Count("GameSuccess"), 1);
    EXPECT_EQ(s.bus.Count("GameFail"), 0);
    // With 60 up and a gravity of 150 a bounce takes 2 x 60 / 150 = 0.8 s, so about five fit into
    // the 4 s.
    EXPECT_GE(s.bus.Count("BallHitCollider"), 4) << "one per bounce on the goal ring";
    EXPECT_EQ(s.bus.Count("BallHitPlatform"), 0);
    EXPECT_TRUE(s.bus.shocks.empty());
    EXPECT_TRUE(s.bus.motivateTips.empty());
    EXPECT_GT(s.BallY(), 0.0f) << "still above the goal ring";
}

TEST(BallContact, AfterADeathTheBallStaysFrozenUntilTheContinue) {
    BallScene s;
    s.Segment(s.Ring(0.0f), "Fail");
    ASSERT_TRUE(s.RunUntil([&] { return s.bus.Count("GameFail") == 1; }));
    const engine::Vector3 deathPos = s.ball->transform()->position();
    s.RunUntil([] { return false; }, 2.0f);
    EXPECT_EQ(s.ball->transform()->position(), deathPos);
    EXPECT_TRUE(s.body->isKinematic);

    // Broadcast calls its listeners before it returns, so the continue is complete here without a
    // frame.
    Messenger::Broadcast(ConstantVar::Messenger_Revive);
    EXPECT_EQ(s.ball->transform()->position(), deathPos + engine::Vector3(0.0f, Ball::ReviveRise, 0.0f));
    EXPECT_FALSE(s.body->isKinematic);
    EXPECT_TRUE(s.ballEntity->activeSelf());
    EXPECT_EQ(s.ball->GetBallLowestPosY(), Ball::NoLowestPosY);
    EXPECT_NEAR(s.cameraFollow->transform()->position().y,
                deathPos.y + Ball::ReviveRise + s.cameraFollow->Yoffset, 1e-4f)
        << "the camera over the ball";
    EXPECT_TRUE(GameController::IsGameActive());
    EXPECT_EQ(s.body->velocity, engine::Vector3(0.0f)) << "the continue starts from rest";

    s.Frame();
    EXPECT_LT(s.BallY(), deathPos.y + Ball::ReviveRise) << "and the ball falls again";
    // The Fail segment is still in place, so the ball falls back onto it: a continue gives no
    // lasting protection.
    ASSERT_TRUE(s.RunUntil([&] { return s.bus.Count("GameFail") == 2; }));
}

TEST(BallContact, SpeedUpFallsThroughEverythingUntilTheSixthPass) {
    BallScene s;
    engine::GameObject* prop = s.scene.CreateGameObject("AccProp");
    prop->SetTag(ConstantVar::Tag_AccProp);
    // On the ball's own line of fall and above the ring, so the pickup comes before the hazard.
    prop->transform()->SetPosition({0.0f, 10.0f, -9.4f});
    auto* pick = prop->AddComponent<engine::SphereCollider>();
    pick->radius = 1.0f;
    pick->isTrigger = true;
    s.Segment(s.Ring(0.0f), "Fail");

    ASSERT_TRUE(s.RunUntil([&] { return s.ball->IsAcc(); }));
    // With the collider off, the Fail segment below cannot be touched.
    EXPECT_FALSE(s.collider->enabled());
    EXPECT_EQ(s.ball->yOffset, s.ball->speedUpYoffset);
    EXPECT_TRUE(s.bus.counts.empty()) << "picking it up is no bounce";
    s.RunUntil([&] { return s.BallY() < -5.0f; });
    EXPECT_EQ(s.bus.Count("GameFail"), 0) << "the hazard is fallen through";

    for (int pass = 1; pass <= 5; ++pass) {
        s.ball->PassPlatform();
        EXPECT_TRUE(s.ball->IsAcc()) << "pass " << pass;
        EXPECT_TRUE(s.ball->isBeRed);
    }
    s.ball->PassPlatform();
    EXPECT_FALSE(s.ball->IsAcc());
    EXPECT_TRUE(s.collider->enabled());
    EXPECT_EQ(s.ball->yOffset, s.ball->oriyYoffset);
    // The number sent is the count of passes made before this one, so six passes send 0 to 5.
    EXPECT_EQ(s.bus.passes, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(s.bus.continueTips, s.bus.passes);
}

// With its collider off the ball falls through the goal ring, after which nothing is left to pass.
TEST(BallContact, ARunStartEndsASpeedUpThatNeverReachedItsSixthPass) {
    BallScene s;
    engine::GameObject* prop = s.scene.CreateGameObject("AccProp");
    prop->SetTag(ConstantVar::Tag_AccProp);
    prop->transform()->SetPosition({0.0f, 10.0f, -9.4f});
    prop->AddComponent<engine::SphereCollider>()->isTrigger = true;
    ASSERT_TRUE(s.RunUntil([&] { return s.ball->IsAcc(); }));
    // No pass was made, so the restored collider and offset below come from the run start alone.
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);
    EXPECT_FALSE(s.ball->IsAcc());
    EXPECT_TRUE(s.collider->enabled());
    EXPECT_EQ(s.ball->yOffset, s.ball->oriyYoffset);
}

TEST(BallContact, RunStartPutsTheBallAndCameraBackAndKeepsTheVelocity) {
    BallScene s;
    s.Segment(s.Ring(0.0f), "Success");
    ASSERT_TRUE(s.RunUntil([&] { return s.bus.Count("GameSuccess") == 1; }));
    // Three steps of gravity bring the velocity down from the bounce speed, so a run start that
    // reset it to that speed or to zero would show.
    s.Frames(3);
    const engine::Vector3 velocity = s.body->velocity;
    s.ball->continuousCount = 7;
    s.cameraFollow->transform()->SetPosition({3.0f, -40.0f, -20.0f});
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);
    EXPECT_EQ(s.ball->transform()->localPosition(), Ball::StartLocalPos);
    EXPECT_EQ(s.cameraFollow->transform()->position(), Ball::CameraStartPos);
    EXPECT_EQ(s.body->velocity, velocity);
    EXPECT_EQ(s.ball->continuousCount, 7);
    EXPECT_FALSE(s.ball->isSuccess);
    EXPECT_EQ(s.ball->GetBallLowestPosY(), Ball::NoLowestPosY);
}

// The football ball glides at a contact (no gravity) and drops again at a pass, with drags of its own.
TEST(BallContact, TheFootballSwitchesPhysicsAtContactsAndPasses) {
    BallScene s;
    Ball& ball = *s.ball;
    ball.isPassFootball = true;
    ball.passDrag = 4.0f;
    ball.dropDrag = 0.25f;
    ball.dropGravity = -90.0f;
    // The drop gravity and drag set above are applied at a run start, so it is broadcast again
    // after the one the constructor's frame brought.
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);
    EXPECT_EQ(ball.transform()->localPosition(), Ball::FootballStartLocalPos);
    EXPECT_EQ(s.scene.physics().gravity(), engine::Vector3(0.0f, -90.0f, 0.0f));
    EXPECT_EQ(s.body->drag, 0.25f);

    s.Segment(s.Ring(0.0f), "Fail");
    ASSERT_TRUE(s.RunUntil([&] { return s.bus.Count("GameFail") == 1; }));
    // The contact switches gravity off and puts passDrag on the body; it is the pass that brings
    // dropDrag, though the names may suggest otherwise.
    EXPECT_EQ(s.scene.physics().gravity(), engine::Vector3(0.0f));
    EXPECT_EQ(s.body->drag, 4.0f);
    ball.PassPlatform();
    EXPECT_EQ(s.scene.physics().gravity(), engine::Vector3(0.0f, -90.0f, 0.0f));
    EXPECT_EQ(s.body->drag, 0.25f);
    // Cleared by hand because the pass already left the drop gravity in place; without this the
    // check after the continue could not tell which of them set it.
    s.scene.physics().SetGravity({0.0f, 0.0f, 0.0f});

    const engine::Vector3 deathPos = ball.transform()->localPosition();
    Messenger::Broadcast(ConstantVar::Messenger_Revive);
    EXPECT_EQ(ball.transform()->localPosition(), deathPos + engine::Vector3(0.0f, 30.0f - 10.5f, 0.0f));
    EXPECT_EQ(s.scene.physics().gravity(), engine::Vector3(0.0f, -90.0f, 0.0f));
    EXPECT_EQ(s.body->drag, 0.25f);
}

TEST(BallContact, TheFaceLooksUpAfterAContactAndDownAfterAPass) {
    for (const char* tag : {"Normal", "Fail", "Success", "Untagged"}) {
        BallScene s;
        s.ball->faceMat = std::make_shared<engine::Material>();
        s.ball->faceUp = std::make_shared<engine::Texture>(1, 1, engine::TextureFormat::RGBA8);
        s.ball->faceDown = std::make_shared<engine::Texture>(1, 1, engine::TextureFormat::RGBA8);
        // Starts from faceDown so that the change to faceUp has to come from the contact, which
        // turns the face even for an Untagged piece.
        s.ball->PassPlatform();
        EXPECT_EQ(s.ball->faceMat->GetTexture("_MainTex"), s.ball->faceDown) << tag;
        s.Segment(s.Ring(0.0f), tag, 180.0f, 60.0f);
        ASSERT_TRUE(s.RunUntil([&] { return s.ball->faceMat->GetTexture("_MainTex") == s.ball->faceUp; }))
            << tag;
    }
}

// Late in a long fall the ball moves more in one physics step than the 3.6-unit window in which it overlaps
// a key (1.2 thick, ball radius 1.2). It still meets the key on its way: it bounces off a safe key, dies on
// a hazard, and in both cases from the key's top face, so the ring is not counted as passed.
TEST(BallContact, AFastFallMeetsTheKeyItWouldCrossInOneStep) {
    const struct {
        const char* tag;
        bool dies;
    } cases[] = {{"Normal", false}, {"Fail", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        BallScene s;
        s.Segment(s.Ring(0.0f), c.tag)->gameObject()->SetLayer(Ball::RingSegmentLayer);
        // In one step the ball would go from 3 to about -4, while it overlaps the key just between
        // 1.8 and -1.8 (0.6 half thickness plus 1.2 radius), so a look at the step's end position
        // would find nothing.
        s.ball->transform()->SetPosition({0.0f, 3.0f, -9.4f});
        s.body->velocity = {0.0f, -350.0f, 0.0f};  // 7 units in a step
        s.Frame();
        EXPECT_EQ(s.bus.Count("BallHitCollider"), 1);
        EXPECT_EQ(s.bus.Count("BallHitPlatform"), c.dies ? 0 : 1);
        EXPECT_EQ(s.bus.Count("GameFail"), c.dies ? 1 : 0);
        EXPECT_NEAR(s.BallY() - ball_test::kBallRadius, 0.6f, 0.01f);  // on the top face
        EXPECT_FLOAT_EQ(s.body->velocity.y, c.dies ? 0.0f : 60.0f);
        EXPECT_GT(s.ball->GetBallLowestPosY(), 0.0f);  // never below the ring
        EXPECT_TRUE(s.bus.passes.empty());
    }
}

}  // namespace
