/*
 * Builds story towers from small level tables and checks what a run start places and what each
 * pass adds. A case gives its rows to TowerScene, calls StartGame and then reads the placed
 * entries in order from the top down. Progress is driven by broadcasting PassPlatform, which moves
 * the current index on by one entry without a ball. The index and several settings are static, so
 * a case sets them after its scene is built and before the run starts. Later cases cover the
 * column, the pillars, the pools, low-end pieces and the recorded level start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/difficulty/DifficultyLevelController.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"
#include "game/services/Platform.h"
#include "game/theme/ThemeManager.h"
#include "game/tower/PlatformEntity.h"
#include "game/tower/PlatformPath.h"
#include "tower_fixture.h"

namespace {

using tower_test::AssetOf;
using tower_test::Row;
using tower_test::TowerScene;

// Brings the angle into one full turn, so that a ring turned by -20 degrees compares equal to one
// read back as 340.
float Yaw(const engine::Transform* t) {
    return engine::Repeat360(t->localEulerAngles().y);
}
// Relies on each tower entry carrying a PlatformEntity, rings and triggers alike.
bool IsTrigger(const engine::GameObject* o) {
    return o->GetComponent<PlatformEntity>()->isTriggerPlatform;
}

// Every ring below the first is preceded by four triggers at 12.8, 9.6, 6.4 and 3.2 above it.
void ExpectRingGroups(const TowerScene& s, int rings) {
    // The first ring stands alone and each later ring, the goal included, adds a group of five.
    // Five rings make 26 entries: ring k is entry 5 + 5k, and its triggers are the four entries
    // before it. A failed assertion here leaves this helper, not the calling test.
    ASSERT_EQ(static_cast<int>(s.Entries().size()), 1 + 5 * rings);
    EXPECT_FALSE(IsTrigger(s.Entry(0)));
    EXPECT_FLOAT_EQ(s.Entry(0)->transform()->position().y, 0.0f);
    for (int k = 0; k < rings; ++k) {
        const engine::GameObject* ring = s.Entry(5 + 5 * k);
        EXPECT_FALSE(IsTrigger(ring)) << "ring " << k;
        EXPECT_FLOAT_EQ(ring->transform()->position().y, -16.0f * (k + 1)) << "ring " << k;
        for (int i = 0; i < 4; ++i) {
            const engine::GameObject* trigger = s.Entry(1 + 5 * k + i);
            EXPECT_TRUE(IsTrigger(trigger)) << "ring " << k << " trigger " << i;
            // For the first group the ring is at -16 and its triggers at -3.2, -6.4, -9.6 and
            // -12.8. The tolerance absorbs the rounding of the float subtraction, which grows with
            // depth.
            EXPECT_NEAR(trigger->transform()->position().y - ring->transform()->position().y,
                        12.8f - 3.2f * i, 1e-4f);
        }
    }
}

TEST(StoryTower, RunStartPlacesSixRingsWithTheirTriggers) {
    // A row holds the id, the numbers of start, easy, middle and hard rings, and their total. With
    // a total of 8 the goal lies beyond the six rings placed at the start.
    TowerScene s({Row{1, 2, 2, 2, 2, 8}});
    s.StartGame();
    ExpectRingGroups(s, 5);
    EXPECT_EQ(s.Entries().size(), 26u);
    EXPECT_EQ(s.tower->story.currBornIndex, 6);
    EXPECT_EQ(AssetOf(s.Entry(0)), "piano_start");
    EXPECT_EQ(PlatformManager::currPlatformIndex, 0);
    EXPECT_FLOAT_EQ(s.tower->GetProcess(), 0.0f);
    EXPECT_EQ(s.tower->GetCurrPlatform(), s.Entry(0)->transform());
}

TEST(StoryTower, LevelWithoutRingsIsFirstRingThenGoal) {
    // With a count of 0 the goal takes the place of ring 0, at -16, and nothing follows it. The
    // run start stops there instead of filling up its usual six rings.
    TowerScene s({Row{1, 0, 0, 0, 0, 0}});
    s.StartGame();
    ExpectRingGroups(s, 1);
    EXPECT_EQ(AssetOf(s.Entry(5)), "piano_success");
    EXPECT_FLOAT_EQ(Yaw(s.Entry(5)->transform()), 0.0f);
}

TEST(StoryTower, BandsGiveTheirPiecesAndTurns) {
    TowerScene s({Row{1, 2, 1, 1, 1, 5}});
    s.StartGame();
    std::vector<const engine::Transform*> rings;
    for (int k = 0; k < 5; ++k) rings.push_back(s.Entry(5 + 5 * k)->transform());
    // Group A: the start band places, then turns by 20 to 59 degrees either way.
    EXPECT_NEAR(Yaw(rings[0]), engine::Repeat360(-20.0f), 1e-3f);
    // DeltaAngle takes the shorter way round, so a turn across zero is measured correctly: from
    // 340 to 15 degrees is 35, not 325.
    const float firstTurn = std::abs(engine::DeltaAngle(Yaw(rings[0]), Yaw(rings[1])));
    EXPECT_GE(firstTurn, 20.0f - 1e-3f);
    EXPECT_LE(firstTurn, 59.0f + 1e-3f);
    for (int k : {0, 1}) EXPECT_NE(AssetOf(rings[k]->gameObject()).find("_start_"), std::string::npos);
    // The goal ring (index 5 = count) is placed on the first pass, level and without a turn.
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 0);
    // Passing the first ring appends one more group, and the goal comes after its four triggers.
    // It is ring 5, so it lies at -16 * 6 = -96.
    const engine::GameObject* goal = s.Entries().back();
    EXPECT_EQ(AssetOf(goal), "piano_success");
    EXPECT_FLOAT_EQ(goal->transform()->position().y, -96.0f);
    EXPECT_FLOAT_EQ(Yaw(goal->transform()), 0.0f);
}

TEST(StoryTower, RunStartPoolsTheBandsItsLevelDrawsAndPlayAddsNone) {
    // Start rings draw from the start band, easy rings now and then from it too, middle rings from the
    // start, easy and normal bands, hard rings from the easy, normal and hard bands.
    const struct {
        Row row;
        // The flags stand for the start, easy, normal and hard bands, in the order of the first
        // four lists from GetBandPaths. The fifth list, very hard, must not be pooled for any of
        // these rows.
        bool bands[4];
    } cases[] = {
        {Row{1, 3, 0, 0, 0, 3}, {true, false, false, false}},
        {Row{1, 2, 2, 0, 0, 4}, {true, true, false, false}},
        {Row{1, 0, 0, 2, 0, 2}, {true, true, true, false}},
        {Row{1, 0, 0, 0, 2, 2}, {false, true, true, true}},
        {Row{}, {true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row.start) + " " + std::to_string(c.row.easy) + " " +
                     std::to_string(c.row.middle) + " " + std::to_string(c.row.hard));
        TowerScene s({c.row});
        s.StartGame();
        const SpawnPool* pool = s.Pool(ConstantVar::Pool_Platform);
        ASSERT_NE(pool, nullptr);
        const auto bands = PlatformPath::GetBandPaths();
        for (size_t band = 0; band < 4; ++band) {
            for (const std::string& path : bands[band]) {
                // Checks both directions: a band the level can draw from must be pooled in full,
                // and the pieces of any other band must be absent.
                EXPECT_EQ(pool->HasPrefabPool(PoolController::AssetName(path)), c.bands[band])
                    << "band " << band << ": " << path;
            }
        }
        for (const std::string& path : bands[4]) {
            EXPECT_FALSE(pool->HasPrefabPool(PoolController::AssetName(path))) << "very hard: " << path;
        }
        // Passing every entry to the goal places every ring of the level from what the start pooled.
        const size_t pooled = pool->prefabPools().size();
        // A level has 1 + 5 * (count + 1) entries, which equals 5 * count + 6. A count of 3 gives
        // 21 entries and as many passes. The number of prefab pools must not grow meanwhile, or
        // play would be loading pieces after the start.
        for (int i = 0; i < 5 * c.row.count + 6; ++i)
            Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 0);
        EXPECT_EQ(AssetOf(s.Entries().back()), "piano_success");
        EXPECT_EQ(pool->prefabPools().size(), pooled);
    }
}

TEST(StoryTower, OneRingIsPlacedForEveryRingPassedUntilTheGoal) {
    TowerScene s({Row{1, 2, 2, 1, 1, 6}});
    s.StartGame();
    const struct {
        int passes;
        size_t entries;
    } steps[] = {{1, 31}, {4, 31}, {1, 36}, {5, 36}, {10, 36}};
    // Count 6 makes 36 entries in total, of which the start places 26. Pass 1 leaves the first
    // ring and adds a group, passes 2 to 5 leave triggers and add nothing, and pass 6 leaves ring
    // 0 and adds the goal. Later passes have nothing more to place.
    for (const auto& step : steps) {
        for (int i = 0; i < step.passes; ++i) Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 0);
        EXPECT_EQ(s.Entries().size(), step.entries) << "after pass " << PlatformManager::currPlatformIndex;
    }
    EXPECT_EQ(AssetOf(s.Entries().back()), "piano_success");
}

TEST(StoryTower, ProgressAndCurrentEntryAlongTheRun) {
    TowerScene s({Row{1, 0, 0, 0, 0, 0}});
    s.StartGame();
    for (int i = 0; i < 5; ++i) Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 0);
    // The goal ring is current: (5C + 5) / (5C + 6).
    EXPECT_EQ(AssetOf(s.tower->GetCurrPlatform()->gameObject()), "piano_success");
    EXPECT_FLOAT_EQ(s.tower->GetProcess(), 5.0f / 6.0f);
    EXPECT_FLOAT_EQ(s.tower->GetCurrPlatformPos().y, -16.0f);
    // The six entries have indices 0 to 5, so 6 is just past the goal. Callers then get a null
    // transform and a position far below the tower instead of a read outside the list.
    PlatformManager::currPlatformIndex = 6;
    EXPECT_EQ(s.tower->GetCurrPlatform(), nullptr);
    EXPECT_EQ(s.tower->GetCurrPlatformPos(), engine::Vector3(0.0f, -9999999.0f, 0.0f));
}

TEST(StoryTower, LevelAboveTheTableUsesItsLastRow) {
    // The two rows differ in size on purpose: the last one gives 6 entries, while falling back to
    // the first would give 26.
    TowerScene s({Row{1, 2, 2, 2, 2, 8}, Row{2, 0, 0, 0, 0, 0}}, 57);
    s.StartGame();
    ASSERT_NE(s.tower->story.currStageStory, nullptr);
    EXPECT_EQ(s.tower->story.currStageStory->id, 2);
    EXPECT_EQ(s.Entries().size(), 6u);
}

TEST(StoryTower, GroupBBuildsFromTheDifficultySegment) {
    TowerScene s({Row{1, 2, 2, 2, 2, 8}});
    s.launch.data.Write("Data/Segment.csv",
                        tower_test::StoryTable({Row{1, 2, 2, 2, 2, 8}, Row{2, 0, 0, 0, 0, 0}}));
    // The group is written to the store first and the reset then makes the test group be
    // determined again. In the opposite order the run could still build from the level table.
    s.launch.store.SetInt(ABTest::ABTest_CurrType, 1);
    ABTest::ResetForNewLaunch();
    // Segment 2 has a count of 0 and so gives 6 entries. Level 1 of the story table and segment 1
    // both have 8 rings and would give 26, so the size tells which row was used.
    s.scene.CreateGameObject("Difficulty")->AddComponent<DifficultyLevelController>()->currLevel = 2;
    s.StartGame();
    EXPECT_TRUE(ABTest::IsUseDifficultyLevelLogic());
    ASSERT_NE(s.tower->story.currStageStory, nullptr);
    EXPECT_EQ(s.tower->story.currStageStory->count, 0);
    EXPECT_EQ(s.Entries().size(), 6u);
}

TEST(StoryTower, ColumnSegmentsAboveRingsAndPillarsUnderThem) {
    TowerScene s({Row{1, 2, 2, 2, 2, 8}});
    s.StartGame();
    const engine::Transform* first = s.Entry(0)->transform();
    const engine::Transform* ring = s.Entry(5)->transform();
    // Column segments and pillars are looked up by the transform of their entry. The presence
    // checks come first because at() throws on a missing key, which would hide the real failure.
    ASSERT_TRUE(s.tower->column.platformCylinderDic.count(first));
    ASSERT_TRUE(s.tower->column.platformCylinderDic.count(ring));
    const engine::Transform* above = s.tower->column.platformCylinderDic.at(ring).get();
    EXPECT_EQ(AssetOf(above->gameObject()), "zhuzi_150");
    EXPECT_FLOAT_EQ(above->position().y, ring->position().y + 4.0f);
    EXPECT_EQ(AssetOf(s.tower->column.platformCylinderDic.at(first)->gameObject()), "zhuzi_180");
    // The first ring's segment and ten more above it, then one per ring.
    EXPECT_EQ(s.tower->column.currCylinders.size(), 11u + 5u);
    EXPECT_FALSE(s.tower->column.platformCylinderDic.count(s.Entry(1)->transform()));
    // Takes the first ring, a trigger and an ordinary ring. Unlike the column segments, pillars
    // also belong to triggers. For the ring at -16 the pillar is at -16.8.
    for (int i : {0, 1, 5}) {
        const engine::Transform* entry = s.Entry(i)->transform();
        ASSERT_TRUE(s.pillars->cylinderDic.count(entry)) << i;
        const engine::Transform* pillar = s.pillars->cylinderDic.at(entry).get();
        EXPECT_FLOAT_EQ(pillar->position().y, entry->position().y - 0.8f);
        EXPECT_FLOAT_EQ(pillar->Find("YH_YingZi")->localPosition().y, -1.28f);
    }
}

TEST(StoryTower, LowTierDevicesHaveNoPillars) {
    TowerScene s;
    // Has to be set before the run starts, since that is when the pillars are placed. The pass and
    // the second of play that follow show that the tower still advances when there is no pillar to
    // find for an entry.
    GameController::phonelevel = 3;
    s.StartGame();
    EXPECT_TRUE(s.pillars->cylinderDic.empty());
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 0);
    s.Seconds(1.0f);
    EXPECT_EQ(PlatformManager::currPlatformIndex, 1);
}

// Live instances of the platform pool: what the tower holds at the moment.
size_t LiveInstances(const TowerScene& s) {
    // Needs a run to have started, because the platform pool is used here without a null check.
    // Instances that wait in the pool for reuse are not counted.
    size_t live = 0;
    for (const auto& p : s.Pool(ConstantVar::Pool_Platform)->prefabPools()) live += p->spawned().size();
    return live;
}

TEST(StoryTower, RunStartReturnsThePreviousTowerToThePool) {
    TowerScene s;
    s.StartGame();
    const size_t firstRun = LiveInstances(s);
    // Seven passes leave the first ring and ring 0 behind, entries 0 and 5 with triggers between
    // and after them. The restart thus meets a tower that is partly passed and partly still in
    // motion.
    for (int i = 0; i < 7; ++i) Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 0);
    s.Seconds(0.3f);  // some rings are still flying apart
    s.StartGame();
    s.Frames(1);
    EXPECT_EQ(PlatformManager::currPlatformIndex, 0);
    EXPECT_EQ(s.Entries().size(), 26u);
    // An equal number of live instances shows that the old tower was handed back in full. A ring
    // left behind, for instance one still flying apart, would make the count higher than after the
    // first start.
    EXPECT_EQ(LiveInstances(s), firstRun);
    EXPECT_TRUE(s.tower->pass.destroyingPlatformEntities.empty());
    for (engine::GameObject* e : s.Entries()) {
        EXPECT_TRUE(e->activeSelf());
        // Rings hang under the tower's transform and triggers do not, and reused instances must
        // follow the same rule after coming back from the pool.
        EXPECT_EQ(e->transform()->parent() == s.tower->transform(), !IsTrigger(e));
    }
}

}  // namespace

namespace {

TEST(StoryTower, ThemesWithAColumnGetTheTallBackgroundSegments) {
    TowerScene s({Row{1, 2, 2, 2, 2, 8}});
    // The theme has to exist with its column flag set before the run starts, as the background
    // segments are placed then. CylinderHeight gives their spacing of 100.
    s.scene.CreateGameObject("Theme")->AddComponent<ThemeManager>()->isExitCylinder = true;
    s.tower->CylinderHeight(100.0f);
    s.StartGame();
    // Estimated height 17.5 * 2 + 15 * 4 + 18 * 2 = 131: int(131 / 100) + 9 = 10 going up from -131, then 15
    // below the first segment of the run (the first ring's, 4 above it).
    const auto& all = s.tower->column.currCylinders;
    // The 16 ordinary segments come first in the list, 11 at the first ring and 5 for the rings
    // below. Indices 16 to 25 then go up from -131 to 769, and 26 to 40 go down from -96 to -1496.
    ASSERT_EQ(all.size(), 16u + 10u + 15u);
    for (int i = 0; i < 10; ++i) {
        const engine::Transform* t = all[16 + static_cast<size_t>(i)]->transform();
        EXPECT_EQ(AssetOf(t->gameObject()), "piano_column_15");
        EXPECT_NEAR(t->localPosition().y, -131.0f + 100.0f * i, 1e-3f);
    }
    for (int i = 1; i <= 15; ++i) {
        EXPECT_NEAR(all[25 + static_cast<size_t>(i)]->transform()->localPosition().y, 4.0f - 100.0f * i,
                    1e-3f);
    }
}

}  // namespace

namespace {

TEST(StoryTower, LowEndDevicesBuildFromTheirOwnPieces) {
    TowerScene s({Row{1, 2, 2, 2, 2, 8}}, 3);
    ConstantVar::ResourcePath_New_Platform = "Platforms/Platform_AsQV_Neon_190202 busui/";
    ConstantVar::ResourcePath_TriggerPlatform = "Platforms/TempPlatforms/triggerplatform1";
    engine::LogCapture log;
    s.StartGame();
    // The text after the check is evaluated only on failure, so front() is not called on an empty
    // list. A quiet log means that no piece was reported missing from this set.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    ASSERT_EQ(s.Entries().size(), 26u);
    EXPECT_EQ(AssetOf(s.Entry(1)), "triggerplatform1");
    // rfind with position 0 can match only at the beginning, which makes this a prefix test.
    EXPECT_EQ(AssetOf(s.Entry(5)).rfind("busui_", 0), 0u) << AssetOf(s.Entry(5));
}

TEST(StoryTower, RunStartRecordsTheLevelBelowOneHundred) {
    std::vector<Row> rows;
    // One row for each level up to 100, so that 99 and 100 are both played as themselves. With a
    // shorter table they would fall back to its last row.
    for (int id = 1; id <= 100; ++id) rows.push_back(Row{id, 0, 0, 0, 0, 0});
    for (int level : {99, 100}) {
        TowerScene s(rows, level);
        std::vector<std::string> events;
        Platform::SetAnalyticsObserver(
            [&](std::string_view title, std::string_view name, std::string_view value) {
                // The views are copied into a string because they need not outlive the call.
                events.push_back(std::string(title) + "/" + std::string(name) + "/" + std::string(value));
            });
        s.StartGame();
        // The observer holds a reference to the local event list, so it is removed before that
        // list goes out of scope at the end of the loop body.
        Platform::SetAnalyticsObserver(nullptr);
        const std::vector<std::string> expected =
            level < 100 ? std::vector<std::string>{"Level(51-100)/Level_Start/99"}
                        : std::vector<std::string>{};
        EXPECT_EQ(events, expected) << level;
    }
}

}  // namespace
