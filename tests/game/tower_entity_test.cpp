/*
 * Checks the index that a ring piece's PlatformEntity builds over its parts, and the recolouring,
 * material swaps and scattering that rely on it. One test spawns a shipped piece from the pool,
 * three build a SmallPiece by hand, and the last uses a ring with no parts at all. Every test
 * creates its TowerScene first, since that sets up the pools, the tower and the process-wide
 * state. The entity indexes its object as it is added, so the parts have to be there before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/material/Material.h"
#include "engine/render/scene/MeshRenderer.h"
#include "game/audio/PianoKey.h"
#include "game/core/ConstantVar.h"
#include "game/tower/PlatformChangeColor.h"
#include "game/tower/PlatformEntity.h"
#include "tower_fixture.h"

namespace {

using tower_test::TowerScene;

// Goes through the PoolController that TowerScene's constructor adds, so a scene must be alive
// before the call.
engine::Transform* SpawnPiece(const std::string& path) {
    return PoolController::Instance()->SpawnItem(path, ConstantVar::Pool_Platform);
}

TEST(PlatformEntity, IndexesARealPiece) {
    TowerScene s;
    engine::Transform* piece = SpawnPiece("Platforms/Platform_AsQV_Neon_190202/1/3/neon_1_normal_01");
    ASSERT_NE(piece, nullptr);
    auto* e = piece->gameObject()->GetComponent<PlatformEntity>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isInit);
    const int parts = piece->childCount();
    ASSERT_GT(parts, 0);
    // Both lengths are asserted before the loop, which reads the two lists by child index without
    // a range check.
    ASSERT_EQ(static_cast<int>(e->platformFlyRigList.size()), parts);
    ASSERT_EQ(static_cast<int>(e->platformPartTransforms.size()), parts);
    int normal = 0, fail = 0, keys = 0;
    for (int i = 0; i < parts; ++i) {
        engine::Transform* part = piece->GetChild(i);
        EXPECT_EQ(e->platformPartTransforms[static_cast<size_t>(i)].get(), part);
        EXPECT_EQ(e->platformFlyRigList[static_cast<size_t>(i)]->gameObject(), part->gameObject());
        // Kinematic and free of gravity, a part stays in its place in the ring until something
        // changes these flags.
        EXPECT_TRUE(e->platformFlyRigList[static_cast<size_t>(i)]->isKinematic);
        EXPECT_FALSE(e->platformFlyRigList[static_cast<size_t>(i)]->useGravity);
        // at() throws for a part without an entry, so a missing original position fails the test
        // instead of comparing with a default.
        EXPECT_EQ(e->platformPartOriPos.at(part), part->localPosition());
        normal += part->gameObject()->CompareTag(ConstantVar::Tag_Normal);
        fail += part->gameObject()->CompareTag(ConstantVar::Tag_Fail);
        keys += part->gameObject()->GetComponent<PianoKey>() != nullptr;
    }
    // One renderer per segment; the light lines under the keys are tagged to stay out of the recolouring.
    EXPECT_EQ(static_cast<int>(e->normalRenderer.size()), normal);
    EXPECT_EQ(static_cast<int>(e->failRenderer.size()), fail);
    // Untagged renderers are sorted into this list, as SmallPiece shows below, so empty means that
    // this piece has none.
    EXPECT_TRUE(e->triggerRenderer.empty());
    EXPECT_EQ(static_cast<int>(e->pianoKeyArr.size()), keys);
    EXPECT_EQ(e->colliders.size(), static_cast<size_t>(parts));
    for (const auto& c : e->PlatformColliders) EXPECT_TRUE(c->isTrigger);
}

// A hand-made piece: one safe segment with a colour part, one untagged part, one goal part.
struct SmallPiece {
    // Shared by all four renderers, so comparing a renderer's material with this pointer tells
    // whether it was swapped.
    std::shared_ptr<engine::Material> own = std::make_shared<engine::Material>("Unlit", "own");
    engine::GameObject* root;
    engine::GameObject* colour;
    PlatformEntity* entity;
    explicit SmallPiece(engine::Scene& scene) {
        root = scene.CreateGameObject("small");
        engine::GameObject* key = scene.CreateGameObject("key", root->transform());
        key->SetTag(ConstantVar::Tag_Normal);
        key->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(own);
        colour = scene.CreateGameObject("glow", key->transform());
        colour->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(own);
        colour->AddComponent<PlatformChangeColor>();
        scene.CreateGameObject("plain", root->transform())
            ->AddComponent<engine::MeshRenderer>()
            ->SetSharedMaterial(own);
        engine::GameObject* goal = scene.CreateGameObject("goal", root->transform());
        goal->SetTag(ConstantVar::Tag_Success);
        goal->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(own);
        // Comes last because the index is built here: tags, renderers and the colour part must
        // already be in place.
        entity = root->AddComponent<PlatformEntity>();
    }
    engine::Color Reflect() const {
        return colour->GetComponent<engine::MeshRenderer>()->material()->GetColor("_ReflectColor");
    }
};

// The index starts at 0 and wraps after 2, so four hits give 1, 2, 0, 1; the fourth shows that the
// cycle goes on after the wrap.
TEST(PlatformEntity, BouncesStepTheColourPartsOneTwoZero) {
    TowerScene s;
    SmallPiece p(s.scene);
    auto* changer = p.colour->GetComponent<PlatformChangeColor>();
    EXPECT_FALSE(p.colour->activeSelf()) << "colour parts start hidden";
    EXPECT_EQ(p.Reflect(), changer->colors[0]);
    for (int expected : {1, 2, 0, 1}) {
        p.entity->BeHit();
        EXPECT_EQ(p.entity->index, expected);
        EXPECT_EQ(p.Reflect(), changer->colors[static_cast<size_t>(expected)]);
    }
    EXPECT_FALSE(p.colour->activeSelf()) << "a bounce recolours without showing the part";
}

TEST(PlatformEntity, SortsRenderersByTagAndLeavesTheGoalAlone) {
    TowerScene s;
    SmallPiece p(s.scene);
    // Sorted by each renderer's own object: the untagged colour part under the key and the untagged part
    // both count as trigger parts.
    EXPECT_EQ(p.entity->normalRenderer.size(), 1u);
    EXPECT_EQ(p.entity->triggerRenderer.size(), 2u);
    EXPECT_TRUE(p.entity->failRenderer.empty());
    auto shock = std::make_shared<engine::Material>("Unlit", "shock");
    auto trigger = std::make_shared<engine::Material>("Unlit", "trigger");
    // The entity was built before these two were set and still uses them, so it reads the tower's
    // materials when a shock starts or ends, not when it indexes.
    s.tower->beShockPlatformMat = shock;
    s.tower->triggerPlatformMat = trigger;
    p.entity->BeShock();
    engine::MeshRenderer* goal =
        p.root->transform()->Find("goal")->gameObject()->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(p.entity->normalRenderer[0]->sharedMaterial(), shock);
    EXPECT_EQ(p.entity->triggerRenderer[0]->sharedMaterial(), shock);
    // The goal's renderer is in none of the three lists, so neither BeShock nor BeforeShock
    // reaches it.
    EXPECT_EQ(goal->sharedMaterial(), p.own);
    p.entity->BeforeShock();
    // No normal material in this scene: the key gets its own back; the untagged part takes the trigger one.
    EXPECT_EQ(p.entity->normalRenderer[0]->sharedMaterial(), p.own);
    EXPECT_EQ(p.entity->triggerRenderer[0]->sharedMaterial(), trigger);
    EXPECT_EQ(goal->sharedMaterial(), p.own);
}

TEST(PlatformEntity, IndexIsBuiltOnce) {
    TowerScene s;
    SmallPiece p(s.scene);
    const size_t parts = p.entity->platformPartTransforms.size();
    // An untagged child with a renderer would show up in a second indexing: the parts would go
    // from 3 (key, plain, goal) to 4 and the trigger renderers from 2 to 3.
    s.scene.CreateGameObject("late", p.root->transform())->AddComponent<engine::MeshRenderer>();
    p.entity->Init();
    EXPECT_EQ(p.entity->platformPartTransforms.size(), parts);
    EXPECT_EQ(p.entity->platformFlyRigList.size(), parts);
    EXPECT_EQ(p.entity->triggerRenderer.size(), 2u);
}

TEST(PlatformEntity, PieceWithoutPartsHasNothingToScatter) {
    TowerScene s;
    s.StartGame();
    engine::GameObject* bare = s.scene.CreateGameObject("bare", s.tower->transform());
    auto* e = bare->AddComponent<PlatformEntity>();
    EXPECT_TRUE(e->platformFlyRigList.empty());
    s.tower->DestroyPlatformMethod(bare->transform());
    // The ring leaves the tower at once, and within the 60 frames run below it is hung back under
    // it.
    EXPECT_EQ(bare->transform()->parent(), nullptr);
    s.Seconds(1.0f);
    EXPECT_EQ(bare->transform()->parent(), s.tower->transform());
    // With no part to move, the scatter must still come to its end and drop the entity from this
    // list.
    EXPECT_TRUE(s.tower->pass.destroyingPlatformEntities.empty());
}

}  // namespace
