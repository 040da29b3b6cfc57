// The basketball theme's nets: the net under a ring swishes (its pass clip) and shows the goal burst at its
// pivot when the ball drops through that ring, and stays still while the ball only bounces on it.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/core/ConstantVar.h"
#include "game/scene/GameInstance.h"
#include "game/theme/BacketBallNet.h"
#include "game/theme/NetRow.h"
#include "game/tower/PlatformControl.h"
#include "game/tower/PlatformEntity.h"
#include "game/tower/PlatformManager.h"
#include "tests/game/traced_game.h"

namespace {

class CourtGame : public traced_test::TracedGame {
public:
    CourtGame() {
        GameServices services;
        services.theme = ThemeType::BasketBall01;
        Start(services);
    }

    int GoalSpawns() const {
        return static_cast<int>(Lines("spawn", ConstantVar::ResourcePath_Particle_GoalEffect).size());
    }
    // The net hanging under `ring` in the ball's lane, or none.
    BacketBallNet* NetUnder(const engine::GameObject& ring) {
        const NetRow* row = scene().FindObjectOfType<NetRow>();
        if (!row) return nullptr;
        const float y = ring.transform()->position().y - NetRow::HangBelow;
        for (const auto& net : row->nets) {
            if (net && net->gameObject()->activeSelf() &&
                std::abs(net->transform()->position().y - y) < 1e-3f)
                return net.get();
        }
        return nullptr;
    }
};

}  // namespace

TEST(BasketballNet, ADropThroughTheRingSwishesItsNetAndShowsTheGoalBurstAtThePivot) {
    CourtGame g;
    PlatformEntity* first = g.FirstRing();
    ASSERT_NE(first, nullptr);
    engine::GameObject* ring = first->gameObject();
    BacketBallNet* net = g.NetUnder(*ring);
    ASSERT_NE(net, nullptr) << "a net hangs under the first ring";
    ASSERT_NE(net->Animation(), nullptr);
    ASSERT_NE(net->Pivot(), nullptr);
    // The first ring's gap (yaw 60 to 120) turned under the ball (yaw 180).
    auto* control = g.scene().FindObjectOfType<PlatformControl>();
    ASSERT_NE(control, nullptr);
    control->currentAngle = 90.0f;
    const int before = PlatformManager::currPlatformIndex;
    int frames = 0;
    while (net->Animation()->currentState().empty() && frames++ < 240) g.Frame();
    EXPECT_EQ(net->Animation()->currentState(), net->passClipName);
    EXPECT_TRUE(net->Animation()->IsPlaying(net->passClipName));
    EXPECT_GT(PlatformManager::currPlatformIndex, before) << "the swish comes with the pass";
    EXPECT_EQ(g.GoalSpawns(), 1);
    const engine::GameObject* burst = g.scene().Find("GoalEffect001");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->transform()->parent(), net->Pivot());
    EXPECT_EQ(burst->transform()->localPosition(), engine::Vector3(0.0f));
    // The net stays under the passed ring while it swishes.
    const float at = net->transform()->position().y;
    for (int i = 0; i < 20; ++i) g.Frame();
    EXPECT_EQ(net->transform()->position().y, at);
}

TEST(BasketballNet, BouncesOnTheRingLeaveItsNetStill) {
    CourtGame g;
    PlatformEntity* first = g.FirstRing();
    ASSERT_NE(first, nullptr);
    engine::GameObject* ring = first->gameObject();
    BacketBallNet* net = g.NetUnder(*ring);
    ASSERT_NE(net, nullptr);
    for (int i = 0; i < 180; ++i) g.Frame();  // the ball bounces on the keys under it
    EXPECT_TRUE(net->Animation()->currentState().empty());
    EXPECT_EQ(g.GoalSpawns(), 0);
    EXPECT_EQ(g.NetUnder(*ring), net);
}
