// The follower figure of the football ball: its glide home, which a second call does not restart, and the
// snap home once 0.8 s have passed however far it still was.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/camera/FollowBallNpc.h"

namespace {

// Frames of 0.03 s: 0.8 s falls well inside the 27th frame time, clear of rounding.
constexpr float kFrame = 0.03f;

struct FigureScene {
    FigureScene() {
        figure = scene.CreateGameObject("Figure")->AddComponent<FollowBallNpc>();
        scene.RunFrame(kFrame);
    }
    engine::Vector3 At() const { return figure->transform()->localPosition(); }
    float Away() const { return glm::length(At() - figure->oriLocalPos); }

    engine::Scene scene{1};
    FollowBallNpc* figure = nullptr;
};

// Frames after the call until the figure stands home; -1 when it does not within two seconds. `again` is
// the frame at which it is called home a second time (-1: never).
int FramesToHome(float distance, int again) {
    FigureScene s;
    s.figure->transform()->SetLocalPosition(s.figure->oriLocalPos + engine::Vector3(0.0f, 0.0f, -distance));
    s.figure->MoveToOriginal();
    for (int frame = 1; frame <= 70; ++frame) {
        const float before = s.Away();
        if (frame == again) s.figure->MoveToOriginal();
        s.scene.RunFrame(kFrame);
        if (!s.figure->isMoveToOri) return s.Away() == 0.0f ? frame : -2;
        // Gliding: never faster than 30 units a second.
        EXPECT_LE(before - s.Away(), FollowBallNpc::GlideSpeed * kFrame + 1e-4f) << "frame " << frame;
    }
    return -1;
}

}  // namespace

TEST(FollowBallNpc, GlidesAtThirtyUnitsASecondAndIsPutHomeOnTheFirstFrameAfterEightTenths) {
    // The call's own step and 26 frames make 27 frame times, 0.81 s: the first frame over 0.8 s.
    const int snap = FramesToHome(40.0f, -1);
    EXPECT_EQ(snap, 26);
    FigureScene s;
    s.figure->transform()->SetLocalPosition(s.figure->oriLocalPos + engine::Vector3(0.0f, 0.0f, -40.0f));
    s.figure->MoveToOriginal();
    for (int frame = 1; frame < snap; ++frame) s.scene.RunFrame(kFrame);
    // 30 units a second for 26 frame times: 23.4 of the 40 units; the next frame puts it home.
    EXPECT_NEAR(s.Away(), 40.0f - 30.0f * 26.0f * kFrame, 1e-3f);
    EXPECT_TRUE(s.figure->isMoveToOri);
    s.scene.RunFrame(kFrame);
    EXPECT_EQ(s.At(), s.figure->oriLocalPos);
    EXPECT_FALSE(s.figure->isMoveToOri);
}

TEST(FollowBallNpc, ASecondCallWhileGlidingDoesNotRestartTheGlide) {
    const int alone = FramesToHome(40.0f, -1);
    for (int again : {1, 12, 25}) {
        SCOPED_TRACE("called again at frame " + std::to_string(again));
        EXPECT_EQ(FramesToHome(40.0f, again), alone);
    }
    // A near figure reaches home before the snap and waits there; the glide still ends at 0.8 s.
    EXPECT_EQ(FramesToHome(3.0f, 10), alone);
}

TEST(FollowBallNpc, ACallAfterTheGlideEndedStartsANewOne) {
    FigureScene s;
    s.figure->MoveToOriginal();
    for (int i = 0; i < 30; ++i) s.scene.RunFrame(kFrame);
    ASSERT_FALSE(s.figure->isMoveToOri);
    s.figure->transform()->SetLocalPosition(s.figure->awayLocalPos);
    s.figure->MoveToOriginal();
    EXPECT_TRUE(s.figure->isMoveToOri);
    s.scene.RunFrame(kFrame);
    EXPECT_LT(s.Away(), glm::length(s.figure->awayLocalPos - s.figure->oriLocalPos));
    // Switched off mid-glide, it loses the glide; the next call starts one.
    s.figure->gameObject()->SetActive(false);
    s.figure->gameObject()->SetActive(true);
    EXPECT_FALSE(s.figure->isMoveToOri);
    s.figure->MoveToOriginal();
    EXPECT_TRUE(s.figure->isMoveToOri);
}
