// The football: a bounce kicks it up with no gravity and a drag of its own, the drop physics takes over at
// the top of the kick (and at a pass), and the drag never follows the level. The bot's flight model of it
// meets the ring when the game does.
#include <gtest/gtest.h>

#include <vector>

#include "ball_fixture.h"
#include "game/bot/BallFlight.h"
#include "game/camera/FollowBallNpc.h"

namespace {

using ball_test::BallScene;

void MakeFootball(Ball& ball) {
    ball.isPassFootball = true;
    ball.passDrag = 5.0f;
    ball.dropDrag = 0.8f;
    ball.dropGravity = -170.0f;
    ball.passEndSpeed = 8.0f;
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);
}

struct Bounce {
    float time;
    float y;
};

}  // namespace

TEST(Football, EachBounceKicksTheBallUpWithoutGravityAndItDropsAgainAtTheTopOfTheKick) {
    BallScene s;
    MakeFootball(*s.ball);
    s.Segment(s.Ring(0.0f), "Normal");
    std::vector<Bounce> bounces;
    bool kicked = false;
    float highest = -1e9f;
    for (int frame = 0; frame < 250 && bounces.size() < 4; ++frame) {
        s.Frame();
        const engine::Vector3 gravity = s.scene.physics().gravity();
        if (s.bus.Count("BallHitPlatform") > static_cast<int>(bounces.size())) {
            bounces.push_back({s.scene.time().time, s.BallY()});
            kicked = true;
        }
        if (bounces.size() == 1) highest = std::max(highest, s.BallY());  // the first kick's top
        if (kicked && s.ball->IsPassPhysics()) {
            EXPECT_EQ(gravity, engine::Vector3(0.0f)) << "frame " << frame;
            EXPECT_EQ(s.body->drag, 5.0f) << "frame " << frame;
            EXPECT_GT(s.body->velocity.y, 0.0f) << "the kick only lifts";
        } else {
            EXPECT_EQ(gravity, engine::Vector3(0.0f, -170.0f, 0.0f)) << "frame " << frame;
            EXPECT_EQ(s.body->drag, 0.8f) << "frame " << frame;
            if (kicked) {
                EXPECT_LE(s.body->velocity.y, 8.0f) << "the drop took over at the top of the kick";
            }
        }
    }
    // It comes down again: a kick that never ended would hold the ball in the air for good.
    ASSERT_EQ(bounces.size(), 4u);
    EXPECT_GT(highest, bounces[0].y + 8.0f);
    EXPECT_LT(highest, bounces[0].y + 14.0f) << "well under the 16 units between rings";
}

TEST(Football, ThePassDropsTheBallAtOnceAndTheDragNeverFollowsTheLevel) {
    BallScene s;
    MakeFootball(*s.ball);
    s.Segment(s.Ring(0.0f), "Normal");
    ASSERT_TRUE(s.RunUntil([&] { return s.bus.Count("BallHitPlatform") == 1; }));
    s.Frame();
    ASSERT_TRUE(s.ball->IsPassPhysics());
    s.ball->PassPlatform();
    EXPECT_FALSE(s.ball->IsPassPhysics());
    EXPECT_EQ(s.scene.physics().gravity(), engine::Vector3(0.0f, -170.0f, 0.0f));
    EXPECT_EQ(s.body->drag, 0.8f);
}

// The bot plans with BallFlight: from a bounce it must find the next meeting with the ring when the game's
// physics has it, to the step.
TEST(Football, TheBotsFlightModelMeetsTheRingWhenTheGameDoes) {
    BallScene s;
    MakeFootball(*s.ball);
    s.Segment(s.Ring(0.0f), "Normal");
    std::vector<Bounce> bounces;
    for (int frame = 0; frame < 250 && bounces.size() < 3; ++frame) {
        s.Frame();
        if (s.bus.Count("BallHitPlatform") > static_cast<int>(bounces.size()))
            bounces.push_back({s.scene.time().time, s.BallY()});
    }
    ASSERT_EQ(bounces.size(), 3u);
    BallFlight flight;
    flight.gravity = -170.0f;
    flight.drag = 0.8f;
    flight.kick = true;
    flight.kickDrag = 5.0f;
    flight.kickEndSpeed = 8.0f;
    for (size_t i = 1; i < bounces.size(); ++i) {
        BallFlight::State state = flight.Bounced(bounces[i - 1].y);
        const float predicted = flight.TimeToRing(state, 0.0f);
        EXPECT_NEAR(predicted, bounces[i].time - bounces[i - 1].time, 0.021f) << "bounce " << i;
        // Without the kick (a plain ball under the same drop physics) the model would be well off.
        BallFlight plain = flight;
        plain.kick = false;
        BallFlight::State up = plain.Bounced(bounces[i - 1].y);
        EXPECT_GT(std::abs(plain.TimeToRing(up, 0.0f) - predicted), 0.1f);
    }
}

TEST(Football, EveryBounceAndRunStartCallsTheFigureHome) {
    BallScene s;
    auto* figure = s.scene.CreateGameObject("Figure")->AddComponent<FollowBallNpc>();
    s.Segment(s.Ring(0.0f), "Normal");
    MakeFootball(*s.ball);
    EXPECT_TRUE(figure->isMoveToOri) << "the run start calls it home";
    ASSERT_TRUE(s.RunUntil([&] { return !figure->isMoveToOri; }));
    const int bounces = s.bus.Count("BallHitPlatform");
    ASSERT_TRUE(s.RunUntil([&] { return s.bus.Count("BallHitPlatform") > bounces; }));
    EXPECT_TRUE(figure->isMoveToOri) << "the bounce calls it home";
}
