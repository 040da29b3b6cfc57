/*
 * Puts a built tower through ring contacts and checks what each one leaves behind: the current
 * entry index, the rings and pillars in their pools, ring materials, drop effects and the fading
 * column segment. Each case builds its own TowerScene and calls StartGame first, because entries
 * are looked up in a running tower. Contacts then arrive as Messenger broadcasts or direct calls
 * on the tower, and Seconds or Frames lets the timed part play out. Pointers to a ring and its
 * parts are taken before the pass and followed afterwards into the pool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/material/Material.h"
#include "engine/render/scene/MeshRenderer.h"
#include "game/core/ConstantVar.h"
#include "game/theme/ThemeManager.h"
#include "game/tower/CylinderEntity.h"
#include "game/tower/PlatformEntity.h"
#include "tower_fixture.h"

namespace {

using tower_test::AssetOf;
using tower_test::Row;
using tower_test::TowerScene;

void Pass(int streak = 0) {
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, streak);
}
void Smash(int streak) {
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform_Shock, streak, true);
}

// Compares addresses in the idle lists of each prefab pool, so an object that is merely inactive,
// or idle in a different pool, gives false.
bool IsIdleIn(const SpawnPool* pool, const engine::Transform* t) {
    for (const auto& p : pool->prefabPools()) {
        for (const auto& idle : p->despawned()) {
            if (idle.get() == t) return true;
        }
    }
    return false;
}

// What a ring looks like at rest: kinematic bodies, parts at their recorded poses, colliders on.
void ExpectAtRest(const PlatformEntity& e) {
    for (const auto& body : e.platformFlyRigList) EXPECT_TRUE(body->isKinematic);
    for (const auto& part : e.platformPartTransforms) {
        // Poses are compared exactly, with no tolerance, so a part has to be put back from its
        // record; moving it roughly home would fail.
        EXPECT_EQ(part->localPosition(), e.platformPartOriPos.at(part.get()));
        EXPECT_EQ(part->localRotation(), e.platformPartOriRot.at(part.get()));
    }
    for (const auto& c : e.colliders) EXPECT_TRUE(c->enabled());
}

// Follows one ring through its whole flight: detached and thrown at the pass, still out at 0.5 s,
// and back in the pool at 0.9 s with its pose, bodies and colliders restored.
TEST(RingPass, PassedEntriesFlyApartAndReturnToThePoolAtRest) {
    // The first ring, then a trigger ring: both are passed the same way.
    for (int entry : {0, 1}) {
        TowerScene s;
        s.StartGame();
        for (int i = 0; i < entry; ++i) Pass();
        // Lets the flight of a ring passed just above finish, so the ring under test is the one in
        // the air after the next pass.
        s.Seconds(1.0f);
        engine::GameObject* passed = s.Entry(entry);
        auto* entity = passed->GetComponent<PlatformEntity>();
        const engine::Transform* pillar = s.pillars->cylinderDic.at(passed->transform()).get();
        Pass();
        EXPECT_EQ(PlatformManager::currPlatformIndex, entry + 1);
        EXPECT_EQ(passed->transform()->parent(), nullptr) << "a passed ring stops turning with the tower";
        EXPECT_FALSE(pillar->gameObject()->activeSelf());
        ASSERT_FALSE(entity->platformFlyRigList.empty());
        for (const auto& body : entity->platformFlyRigList) {
            EXPECT_FALSE(body->isKinematic);
            // Parts may fly to either side, so the sideways speed is checked by size; the speeds
            // along y and z have a fixed sign.
            EXPECT_FLOAT_EQ(std::abs(body->velocity.x), 40.0f);
            EXPECT_FLOAT_EQ(body->velocity.y, 20.0f);
            EXPECT_FLOAT_EQ(body->velocity.z, 20.0f);
        }
        for (const auto& c : entity->PlatformColliders) EXPECT_FALSE(c->enabled());
        s.Seconds(0.5f);
        EXPECT_TRUE(passed->activeSelf()) << "still flying before 0.8 s";
        // Shows that the parts really moved; without this, the final check at rest would also hold
        // for a ring that never flew. It relies on body 0 and part 0 being the same object.
        EXPECT_NE(entity->platformFlyRigList[0]->transform()->localPosition(),
                  entity->platformPartOriPos.at(entity->platformPartTransforms[0].get()));
        // 0.5 s and 0.4 s make 0.9 s, just past the 0.8 s flight.
        s.Seconds(0.4f);
        EXPECT_FALSE(passed->activeSelf());
        EXPECT_TRUE(IsIdleIn(s.Pool(ConstantVar::Pool_Platform), passed->transform()));
        EXPECT_TRUE(IsIdleIn(s.Pool(ConstantVar::Pool_Platform), pillar));
        EXPECT_EQ(passed->transform()->parent(), s.tower->transform());
        EXPECT_TRUE(s.tower->pass.destroyingPlatformEntities.empty());
        ExpectAtRest(*entity);
    }
}

// The ring materials of a scene, and the sorted renderers of a ring.
struct RingMaterials {
    // Three separate objects, because the checks tell materials apart by pointer and not by
    // content.
    std::shared_ptr<engine::Material> normal = std::make_shared<engine::Material>("Unlit", "normal");
    std::shared_ptr<engine::Material> fail = std::make_shared<engine::Material>("Unlit", "fail");
    std::shared_ptr<engine::Material> shock = std::make_shared<engine::Material>("Unlit", "shock");
    void Give(PlatformManager& tower) const {
        tower.normalPlatformMat = normal;
        tower.failPlatformMat = fail;
        tower.beShockPlatformMat = shock;
    }
};

// Streak 2 lies just under the limit and 3 on it, while 15 shows that the rule is "three or more"
// and not "exactly three".
TEST(RingPass, SmashColoursTheRingOnlyWithAStreakOfThree) {
    const struct {
        int streak;
        bool shocked;
    } cases[] = {{2, false}, {3, true}, {15, true}};
    for (const auto& c : cases) {
        TowerScene s;
        RingMaterials m;
        m.Give(*s.tower);
        s.StartGame();
        // Five passes make entry 5 the current one, so the smash hits that ring and moves the
        // index to 6.
        for (int i = 0; i < 5; ++i) Pass();
        engine::GameObject* ring = s.Entry(5);
        auto* entity = ring->GetComponent<PlatformEntity>();
        ASSERT_FALSE(entity->normalRenderer.empty());
        Smash(c.streak);
        EXPECT_EQ(PlatformManager::currPlatformIndex, 6);
        // Comparing the match with the expected flag tests both directions: a streak of 2 fails
        // here if the ring does take the shock material.
        EXPECT_EQ(entity->normalRenderer[0]->sharedMaterial() == m.shock, c.shocked) << c.streak;
        s.Seconds(1.0f);
        EXPECT_FALSE(ring->activeSelf());
        // A pooled ring is used again, so it must go back with its own materials, whether or not
        // the smash coloured it.
        for (const auto& r : entity->normalRenderer) EXPECT_EQ(r->sharedMaterial(), m.normal);
        for (const auto& r : entity->failRenderer) EXPECT_EQ(r->sharedMaterial(), m.fail);
    }
}

// No time runs between the pass and the checks: with the break effect on, the ring skips the 0.8 s
// flight and is never listed as being destroyed.
TEST(RingPass, BreakingThemesRemoveTheEntryAtOnce) {
    TowerScene s;
    s.scene.CreateGameObject("Theme")->AddComponent<ThemeManager>()->isShowBreakEffect = true;
    s.StartGame();
    engine::GameObject* first = s.Entry(0);
    Pass();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(s.tower->pass.destroyingPlatformEntities.empty());
    EXPECT_FALSE(s.pillars->cylinderDic.count(first->transform()));
    EXPECT_EQ(PlatformManager::currPlatformIndex, 1);
}

// The depths fit entries 3 units apart. At 14.0 the ball is below those at 0, 3, 6, 9 and 12 but
// above 15, so five pass. At 40.0 it is below fourteen of them and the limit stops it at ten. The
// pair 0.4 and 0.6 brackets the margin a ring must be cleared by.
TEST(RingPass, CatchUpPassesAtMostTenEntriesPerContact) {
    const struct {
        float belowFirstRing;
        int passed;
    } cases[] = {{40.0f, 10}, {0.4f, 0}, {0.6f, 1}, {14.0f, 5}};
    for (const auto& c : cases) {
        TowerScene s;
        s.StartGame();
        s.tower->CheckBeforeTrigger({0.0f, -c.belowFirstRing, -9.4f});
        EXPECT_EQ(PlatformManager::currPlatformIndex, c.passed) << c.belowFirstRing;
        // Entries caught up in one contact count towards the ball's streak one by one.
        EXPECT_EQ(s.ball->continuousCount, c.passed);
    }
}

// A drop effect as the ball leaves one: any pooled object of the particle pool, under the touched ring.
engine::Transform* SpawnDrop(TowerScene& s) {
    engine::Transform* drop =
        PoolController::Instance()->SpawnItem("Platforms/TempPlatforms/YH_ZhuZi", ConstantVar::Pool_Particle);
    drop->SetParent(s.tower->GetCurrPlatform(), true);
    s.tower->SpawnDropEffect(drop);
    return drop;
}

// An effect that ends while its ring is current goes back to the particle pool by itself; one that
// ends after the ring was passed stays active until the ring's flight is over.
TEST(RingPass, DropEffectsAreKeptPerRingAndReturnWithIt) {
    TowerScene s;
    s.StartGame();
    const engine::Transform* first = s.Entry(0)->transform();
    engine::Transform* a = SpawnDrop(s);
    s.tower->SpawnDropEffect(a);  // the same effect twice is kept once
    engine::Transform* b = SpawnDrop(s);
    // Three calls leave a count of two, since the repeated effect was not added again.
    ASSERT_EQ(s.tower->drops.CountOn(first), 2);
    s.tower->DespawnSingleDropEffect(a);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->parent(), s.Pool(ConstantVar::Pool_Particle)->transform());
    Pass();
    // b faded after the ball moved on: it goes back with its ring, not on its own.
    s.tower->DespawnSingleDropEffect(b);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    s.Seconds(1.0f);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_TRUE(IsIdleIn(s.Pool(ConstantVar::Pool_Particle), b));
    EXPECT_EQ(s.tower->drops.CountOn(first), 0);
}

TEST(RingPass, BouncesStepTheRingsBounceFeedback) {
    TowerScene s;
    s.StartGame();
    auto* entity = s.Entry(0)->GetComponent<PlatformEntity>();
    // The step wraps after three, so a start at 2 must lead to 0; reading the start value keeps
    // the test independent of it.
    const int before = entity->index;
    SpawnDrop(s);
    EXPECT_EQ(entity->index, (before + 1) % 3);
}

// Asks the renderer for its material on each call, because it may hold a different one while
// fading than at rest.
float Alpha(const engine::Ref<engine::MeshRenderer>& r) {
    return r->sharedMaterial()->GetColor("_Color").a;  // what the renderer draws with
}

TEST(RingPass, ColumnSegmentAboveTheRingFadesWhenTheBallReachesIt) {
    TowerScene s;
    s.StartGame();
    const engine::Transform* first = s.Entry(0)->transform();
    engine::Transform* segment = s.tower->column.platformCylinderDic.at(first).get();
    auto* column = segment->gameObject()->GetComponent<CylinderEntity>();
    ASSERT_NE(column, nullptr);
    // Kept from before the hit, so the end of the test can show that the very same material is
    // back on the pooled segment.
    const auto rest = column->cylinderRenderer->sharedMaterial();
    s.tower->HitPlatform(true);
    // The segment leaves the map at the hit itself, while the fader's list holds it until the fade
    // is done.
    EXPECT_FALSE(s.tower->column.platformCylinderDic.count(first));
    ASSERT_EQ(s.tower->fader.ceList.size(), 1u);
    // Two samples ten frames apart show a gradual fade: already below 1 at the first and lower
    // still at the second.
    s.Frames(10);
    const float early = Alpha(column->cylinderRenderer);
    s.Frames(10);
    EXPECT_LT(Alpha(column->cylinderRenderer), early);
    EXPECT_LT(early, 1.0f);
    s.Seconds(1.5f);
    EXPECT_FALSE(segment->gameObject()->activeSelf());
    EXPECT_TRUE(s.tower->fader.ceList.empty());
    EXPECT_EQ(column->cylinderRenderer->sharedMaterial(), rest);
    // A trigger ring has no segment of its own: reaching it fades nothing.
    Pass();
    const size_t segments = s.tower->column.platformCylinderDic.size();
    s.tower->HitPlatform(true);
    EXPECT_EQ(s.tower->column.platformCylinderDic.size(), segments);
}

}  // namespace
