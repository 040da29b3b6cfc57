#include <gtest/gtest.h>

#include <cmath>

#include "ball_fixture.h"

namespace {

using ball_test::BallScene;

// The ball bounces on a safe key for a while: the camera comes down once to the lowest point and stays put
// through the bounces.
TEST(MainCameraController, FollowsTheLowestPointAndNeverMovesUp) {
    BallScene s;
    s.Segment(s.Ring(0.0f), "Normal");
    const MainCameraController& follow = *s.cameraFollow;
    engine::Transform* camera = s.cameraFollow->transform();
    EXPECT_EQ(camera->position(), Ball::CameraStartPos);
    float previousY = camera->position().y;
    float highestBall = -1e9f;
    int bounces = 0;
    for (int i = 0; i < 300; ++i) {
        s.Frame();
        EXPECT_LE(camera->position().y, previousY) << "frame " << i;
        previousY = camera->position().y;
        if (s.bus.Count("BallHitPlatform") > bounces) {
            bounces = s.bus.Count("BallHitPlatform");
            highestBall = s.BallY();
        }
        if (bounces > 0) highestBall = std::max(highestBall, s.BallY());
    }
    ASSERT_GE(bounces, 3);
    EXPECT_GT(highestBall, s.ball->GetBallLowestPosY() + 5.0f) << "the ball did bounce up";
    const engine::Vector3 rest{follow.posX, s.ball->GetBallLowestPosY() + follow.Yoffset, follow.posZ};
    EXPECT_NEAR(glm::length(camera->position() - rest), 0.0f, 1e-3f);
}

// After the continue the camera starts over the ball where it resumes, so the ball and the rings around it
// are in view at once, and follows it from there.
TEST(MainCameraController, StaysAfterADeathAndPicksUpOverTheBallAtTheContinue) {
    BallScene s;
    s.Segment(s.Ring(-30.0f), "Fail");
    ASSERT_TRUE(s.RunUntil([&] { return s.bus.Count("GameFail") == 1; }));
    engine::Transform* camera = s.cameraFollow->transform();
    const MainCameraController& follow = *s.cameraFollow;
    const engine::Vector3 atDeath = camera->position();
    EXPECT_LT(atDeath.y, Ball::CameraStartPos.y);
    s.Frames(50);
    EXPECT_EQ(camera->position(), atDeath);

    const float deathY = s.BallY();
    Messenger::Broadcast(ConstantVar::Messenger_Revive);
    const engine::Vector3 over{follow.posX, deathY + Ball::ReviveRise + follow.Yoffset, follow.posZ};
    EXPECT_NEAR(glm::length(camera->position() - over), 0.0f, 1e-4f);
    s.Frames(2);
    EXPECT_LE(camera->position().y, over.y) << "and it follows the ball down from there";
    EXPECT_LT(s.BallY(), deathY + Ball::ReviveRise);
}

}  // namespace
