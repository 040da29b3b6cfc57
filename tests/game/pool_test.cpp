/*
 * Runs the pooling code against a real scene and a temporary asset folder, checking which instance
 * a spawn hands out and what state it is in. PoolScene writes three small prefabs, wires the
 * resource and prefab services into the scene, adds the manager and the front end to one object
 * and runs a frame so that the start-up preload has happened. Tests then spawn through the front
 * end and look the pool up by name to despawn or to count instances. Each test builds its own
 * PoolScene, so instance counts start afresh.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data_temp_assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/PrefabLibrary.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"

namespace {

// A scene with the pool manager and front end, over a small asset folder of plain prefabs.
struct PoolScene {
    // Must stay declared before `resources`: members are built in declaration order, and
    // `resources` is initialised from a call that writes into this folder.
    TempAssets assets;
    engine::Resources resources;
    engine::ComponentRegistry registry;
    std::unique_ptr<engine::PrefabLibrary> prefabs;
    engine::Scene scene;
    PoolController* controller = nullptr;

    PoolScene() : resources(Init(assets)) {
        prefabs = std::make_unique<engine::PrefabLibrary>(resources, registry);
        // The services are in place before any component is added, and before the frame in which
        // the front end starts and loads its first prefab.
        scene.services().resources = &resources;
        scene.services().prefabs = prefabs.get();
        engine::GameObject* root = scene.CreateGameObject("PoolManager");
        root->AddComponent<PoolManager>();
        controller = root->AddComponent<PoolController>();
        scene.RunFrame(1.0f / 60);  // the front end's start-up preloads
    }
    // Static because it runs while the members are still being built; it may touch nothing but the
    // folder passed in.
    static engine::Resources Init(TempAssets& a) {
        std::filesystem::create_directories(a.Resources().Root() / "PoolManager/UI");
        std::filesystem::create_directories(a.Resources().Root() / "Other/UI");
        a.Write("PoolManager/UI/GoalLabel.json", R"({"name": "GoalLabel"})");
        // Same file name as the first prefab but another folder and a tag of its own, so a test
        // can tell from the tag which of the two an instance was made from.
        a.Write("Other/UI/GoalLabel.json", R"({"name": "OtherGoalLabel", "tag": "Other"})");
        a.Write("PoolManager/UI/Star.json", R"({"name": "Star"})");
        return a.Resources();
    }
    SpawnPool* Pool(const char* name) { return PoolManager::Get(name); }
};

TEST(Pools, StartUpPreloadThenNewInstancesAreNumbered) {
    PoolScene s;
    SpawnPool* ui = s.Pool("Pool_UI");
    ASSERT_NE(ui, nullptr) << "the front end preloads the goal label at start";
    // One instance exists before any spawn. The two spawns below must come out as 001 and 002,
    // both active, with the pool as parent.
    ASSERT_EQ(ui->Find("GoalLabel")->InstanceCount(), 1);
    engine::Transform* first = s.controller->SpawnItem("PoolManager/UI/GoalLabel", "Pool_UI");
    engine::Transform* second = s.controller->SpawnItem("PoolManager/UI/GoalLabel", "Pool_UI");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->gameObject()->name(), "GoalLabel001");
    EXPECT_EQ(second->gameObject()->name(), "GoalLabel002");
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->parent(), ui->transform());
    EXPECT_EQ(first->position(), engine::Vector3(0, 0, 0));
}

TEST(Pools, TheLongestIdleInstanceIsReusedFirst) {
    PoolScene s;
    auto* a = s.controller->SpawnItem("PoolManager/UI/Star", "Pool_UI");
    auto* b = s.controller->SpawnItem("PoolManager/UI/Star", "Pool_UI");
    auto* c = s.controller->SpawnItem("PoolManager/UI/Star", "Pool_UI");
    SpawnPool* ui = s.Pool("Pool_UI");
    // Despawned as b, a, c, which is neither the order of creation nor its reverse. Handing out b
    // and then a therefore proves a first-in, first-out queue: a stack would give c, and creation
    // order would give a.
    ui->Despawn(b);
    ui->Despawn(a);
    ui->Despawn(c);
    EXPECT_EQ(s.controller->SpawnItem("PoolManager/UI/Star", "Pool_UI"), b);
    EXPECT_EQ(s.controller->SpawnItem("PoolManager/UI/Star", "Pool_UI"), a);
    EXPECT_EQ(ui->Find("Star")->InstanceCount(), 3) << "reuse creates nothing";
}

TEST(Pools, PreloadOfARegisteredAssetCreatesNothing) {
    PoolScene s;
    s.controller->PreLoad("PoolManager/UI/Star", "Pool_UI", 2);
    // Asks for 10 where 2 exist. The count stays at 2, so a later preload does not top the pool up
    // to the larger number.
    s.controller->PreLoad("PoolManager/UI/Star", "Pool_UI", 10);
    EXPECT_EQ(s.Pool("Pool_UI")->Find("Star")->InstanceCount(), 2);
    for (const auto& idle : s.Pool("Pool_UI")->Find("Star")->despawned()) {
        EXPECT_FALSE(idle->gameObject()->activeSelf()) << "preloaded instances wait inactive";
    }
}

TEST(Pools, SameAssetNameFromAnotherFolderCountsAsRegistered) {
    PoolScene s;
    // The pool already holds a GoalLabel from the start-up preload. Assets are told apart by their
    // last path part, so this path yields an instance of the first prefab, which has no tag, and
    // not the one tagged "Other".
    engine::Transform* t = s.controller->SpawnItem("Other/UI/GoalLabel", "Pool_UI");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->gameObject()->tag(), "Untagged") << "an instance of the first asset of that name";
}

TEST(Pools, DespawnDeactivatesAndCanResetTheParent) {
    PoolScene s;
    engine::GameObject* elsewhere = s.scene.CreateGameObject("Elsewhere");
    auto* t = s.controller->SpawnItem("PoolManager/UI/Star", "Pool_UI");
    // Moves the instance out of the pool's hierarchy first; otherwise the parent check below would
    // pass even if the despawn left the parent alone.
    t->SetParent(elsewhere->transform());
    SpawnPool* ui = s.Pool("Pool_UI");
    ui->Despawn(t, true);
    EXPECT_FALSE(t->gameObject()->activeSelf());
    EXPECT_EQ(t->parent(), ui->transform());
    ui->Despawn(t, true);  // twice changes nothing
    // A second entry in the idle list would let two later spawns hand out the same instance.
    EXPECT_EQ(ui->Find("Star")->despawned().size(), 1u);
    EXPECT_EQ(ui->Spawn("NoSuchAsset"), nullptr);
}

TEST(Pools, AMissingAssetIsRefusedWithAMessage) {
    PoolScene s;
    // Created before the spawn so that it is listening when the message is logged. The message has
    // to name the full path asked for.
    engine::LogCapture log;
    EXPECT_EQ(s.controller->SpawnItem("PoolManager/UI/Missing", "Pool_UI"), nullptr);
    EXPECT_TRUE(log.Contains("PoolManager/UI/Missing"));
}

}  // namespace
