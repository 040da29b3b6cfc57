#include <gtest/gtest.h>

#include "game/core/ConstantVar.h"
#include "game/tower/PlatformEntity.h"
#include "tower_fixture.h"

namespace {

using tower_test::AssetOf;
using tower_test::Row;
using tower_test::TowerScene;

void Pass() {
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 0);
}
void Revive() {
    Messenger::Broadcast(ConstantVar::Messenger_Revive);
}

// Passes up to the ring `k` (1-based below the first ring), so it is the current entry: the ring of a death.
void PassTo(int k) {
    for (int i = 0; i < 5 * k; ++i) Pass();
}

TEST(Revive, InsertsASafeRingAndFourTriggersAboveTheRingOfDeath) {
    TowerScene s({Row{1, 2, 2, 2, 2, 8}});
    s.StartGame();
    PassTo(2);
    engine::Transform* died = s.tower->GetCurrPlatform();
    const size_t before = s.Entries().size();
    const int index = PlatformManager::currPlatformIndex;
    Revive();
    ASSERT_EQ(s.Entries().size(), before + 5);
    engine::Transform* revive = s.tower->GetCurrPlatform();
    EXPECT_EQ(AssetOf(revive->gameObject()), "piano_start");
    EXPECT_EQ(s.tower->GetCurrPlatformPos(), died->position() + engine::Vector3(0.0f, 15.0f, 0.0f));
    EXPECT_FLOAT_EQ(engine::Repeat360(revive->eulerAngles().y), 0.0f);
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* trigger = s.Entry(index + 1 + i);
        EXPECT_TRUE(trigger->GetComponent<PlatformEntity>()->isTriggerPlatform);
        EXPECT_NEAR(trigger->transform()->position().y - died->position().y, 12.0f - 3.0f * i, 1e-4f);
    }
    EXPECT_EQ(s.Entry(index + 5)->transform(), died);
    // The revive ring and its triggers stand on the shorter pillars.
    for (int i = 0; i < 5; ++i) {
        const engine::Transform* pillar = s.pillars->cylinderDic.at(s.Entry(index + i)->transform()).get();
        EXPECT_FLOAT_EQ(pillar->Find("YH_YingZi")->localPosition().y, -1.08f);
    }
    // A fresh segment stands above the ring of death.
    ASSERT_TRUE(s.tower->column.platformCylinderDic.count(died));
    EXPECT_EQ(AssetOf(s.tower->column.platformCylinderDic.at(died)->gameObject()), "zhuzi_150");
    // Passing the revive ring places the next ring, as passing a ring always does.
    const size_t afterRevive = s.Entries().size();
    Pass();
    EXPECT_EQ(s.Entries().size(), afterRevive + 5);
}

TEST(Revive, KeepsTheLookAheadInStepAndCountsInTheProgress) {
    TowerScene s({Row{1, 0, 0, 0, 0, 0}});
    s.StartGame();
    PassTo(1);  // the goal ring is current
    Revive();
    Revive();  // a second death on the same ring adds five more
    EXPECT_EQ(s.Entries().size(), 16u);
    for (int i = 0; i < 10; ++i) Pass();
    EXPECT_EQ(AssetOf(s.tower->GetCurrPlatform()->gameObject()), "piano_success");
    EXPECT_GT(s.tower->GetProcess(), 1.0f);
    EXPECT_EQ(s.Entries().size(), 16u) << "no ring is placed past the goal";
}

}  // namespace
