// The basketball theme's nets: the net under a ring swishes (its pass clip) and shows the goal burst at its
// pivot when the ball drops through that ring, and stays still while the ball only bounces on it.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/app/AppFrame.h"
#include "engine/app/Trace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/MemorySettingsStore.h"
#include "engine/io/Resources.h"
#include "game/core/ConstantVar.h"
#include "game/scene/GameInstance.h"
#include "game/theme/BacketBallNet.h"
#include "game/theme/NetRow.h"
#include "game/tower/PlatformControl.h"
#include "game/tower/PlatformEntity.h"
#include "game/tower/PlatformManager.h"
#include "tower_fixture.h"

namespace {

class CourtGame {
public:
    CourtGame() {
        std::string error;
        trace_ = engine::Trace::Open(folder_.root() / "trace.jsonl", error);
        GameServices services;
        services.resources = &resources_;
        services.settings = &store_;
        services.input = &input_;
        services.trace = trace_.get();
        services.theme = ThemeType::BasketBall01;
        game_ = std::make_unique<GameInstance>(services);
        Frame();
    }

    engine::Scene& scene() { return game_->scene(); }
    void Frame() { engine::AppFrame::Run(scene(), 1.0f / 60.0f); }
    int GoalSpawns() const {
        int n = 0;
        std::ifstream file(folder_.root() / "trace.jsonl");
        for (std::string line; std::getline(file, line);) {
            nlohmann::json j = nlohmann::json::parse(line);
            if (j["kind"] == "spawn" && j["path"] == ConstantVar::ResourcePath_Particle_GoalEffect) ++n;
        }
        return n;
    }
    // The tower's first ring of keys.
    engine::GameObject* FirstRing() const {
        for (const auto& entry : PlatformManager::currPlatforms) {
            auto* entity = entry ? entry->GetComponent<PlatformEntity>() : nullptr;
            if (entity && !entity->isTriggerPlatform) return entry.get();
        }
        return nullptr;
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

private:
    tower_test::TempFolder folder_;
    std::unique_ptr<engine::Trace> trace_;
    engine::MemorySettingsStore store_;
    engine::Resources resources_{std::string(RINGFALL_SOURCE_DIR) + "/assets"};
    engine::Input input_;
    std::unique_ptr<GameInstance> game_;
};

}  // namespace

TEST(BasketballNet, ADropThroughTheRingSwishesItsNetAndShowsTheGoalBurstAtThePivot) {
    CourtGame g;
    engine::GameObject* ring = g.FirstRing();
    ASSERT_NE(ring, nullptr);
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
    engine::GameObject* ring = g.FirstRing();
    ASSERT_NE(ring, nullptr);
    BacketBallNet* net = g.NetUnder(*ring);
    ASSERT_NE(net, nullptr);
    for (int i = 0; i < 180; ++i) g.Frame();  // the ball bounces on the keys under it
    EXPECT_TRUE(net->Animation()->currentState().empty());
    EXPECT_EQ(g.GoalSpawns(), 0);
    EXPECT_EQ(g.NetUnder(*ring), net);
}
