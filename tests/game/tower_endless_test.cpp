// The endless tower on the real pieces, with endless tables of the tests' own: the run start, the rows
// taking over from one another, the band draws, the progress and the queue that keeps its length.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"
#include "game/tower/PlatformPath.h"
#include "tower_fixture.h"

namespace {

using tower_test::AssetOf;
using tower_test::Row;
using tower_test::TowerScene;

// One stretch of the endless table: band counts and the ring count; gaps of 15, 16, 17, 17, 18.
struct Stretch {
    int start = 0, easy = 0, middle = 0, hard = 0, count = 0;
};

std::string EndlessTable(const std::vector<Stretch>& rows) {
    std::string text =
        "*,id,startCount,startHeight,startAngleMin,startAngleMax,easyCount,easyHeight,easyAngleMin,"
        "easyAngleMax,middleCount,middleHeight,middleAngleMin,middleAngleMax,hardCount,hardHeight,"
        "hardAngleMin,hardAngleMax,veryHardCount,veryHardHeight,veryHardAngleMin,veryHardAngleMax,count\n";
    int id = 0;
    for (const Stretch& r : rows) {
        text += "*," + std::to_string(++id) + "," + std::to_string(r.start) + ",15,20,40," +
                std::to_string(r.easy) + ",15,30,50," + std::to_string(r.middle) + ",16,50,80," +
                std::to_string(r.hard) + ",17,70,120,0,18,120,180," + std::to_string(r.count) + "\n";
    }
    return text;
}

// A tower scene in endless mode on the given endless table.
struct EndlessScene {
    explicit EndlessScene(const std::vector<Stretch>& rows) {
        s.launch.data.Write("Data/StageEndless.csv", EndlessTable(rows));
        GameController::currGameType = GameType::Endless;
    }
    void Pass(int n = 1) {
        for (int i = 0; i < n; ++i) Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 0);
    }
    const EndlessTower& endless() const { return s.tower->endless; }
    // The band of the newest ring, read from its piece's name ("neon_2_easy_03", "piano_veryhard_01").
    std::string NewestBand() const {
        const std::string name = AssetOf(PlatformManager::platformsQueue.back()->gameObject());
        for (const char* band : {"start", "easy", "normal", "veryhard", "hard"}) {
            if (name.find(band) != std::string::npos) return band;
        }
        return name;
    }

    TowerScene s{{Row{}}};
};

TEST(EndlessTower, StartsEveryRunWithTheFirstRingAndAtMostTenMore) {
    struct Case {
        int firstRowCount;
        size_t rings;
    };
    for (const Case c : {Case{4, 5}, Case{10, 11}, Case{30, 11}}) {
        SCOPED_TRACE(c.firstRowCount);
        EndlessScene e({{2, 2, c.firstRowCount - 4, 0, c.firstRowCount}});
        for (int run = 0; run < 2; ++run) {  // the lowered count holds for the next run too
            e.s.StartGame();
            ASSERT_EQ(PlatformManager::platformsQueue.size(), c.rings);
            EXPECT_EQ(AssetOf(PlatformManager::platformsQueue.front()->gameObject()), "piano_start");
            EXPECT_EQ(e.endless().endlessPlatformsAmount, static_cast<int>(c.rings) - 1);
            EXPECT_EQ(e.endless().currEndlessLevel, 1);
            EXPECT_TRUE(PlatformManager::currPlatforms.empty()) << "no trigger rings in endless mode";
            e.Pass(3);
        }
    }
}

TEST(EndlessTower, RingsStandTheirBandsGapApartAndTheHeadIsTheCurrentRing) {
    EndlessScene e({{2, 3, 0, 0, 5}});
    e.s.StartGame();
    const auto& queue = PlatformManager::platformsQueue;
    ASSERT_EQ(queue.size(), 6u);
    for (size_t i = 1; i < queue.size(); ++i) {
        EXPECT_NEAR(queue[i - 1]->position().y - queue[i]->position().y, 15.0f, 1e-4f);
    }
    EXPECT_EQ(e.s.tower->GetCurrPlatform(), queue.front().get());
    engine::Transform* second = queue[1].get();
    e.Pass();
    EXPECT_EQ(e.s.tower->GetCurrPlatform(), second);
    EXPECT_EQ(e.s.tower->GetCurrPlatformPos(), second->position());
}

TEST(EndlessTower, TheLastRowRepeatsWithItsStartAndEasyRingsAgain) {
    // Row 2 (the last) is two start rings, one easy ring and then drawn rings.
    EndlessScene e({{1, 1, 0, 0, 2}, {2, 1, 3, 0, 6}});
    e.s.StartGame();  // the first ring and both rings of row 1
    std::vector<std::string> bands;
    for (int i = 0; i < 14; ++i) {
        e.Pass();
        bands.push_back(e.NewestBand());
    }
    const std::vector<std::string> expected = {"start",  "start",  "easy",  "normal", "normal",
                                               "normal", "start",  "start", "easy",   "normal",
                                               "normal", "normal", "start", "start"};
    EXPECT_EQ(bands, expected);
    EXPECT_EQ(e.endless().currEndlessLevel, 2);
    EXPECT_EQ(e.endless().endlessPlatformsAmount, 2);
}

TEST(EndlessTower, ARowOfOnlyStartAndEasyRingsNeverDrawsABand) {
    // The middle and hard counts would give drawn rings, but the stretch ends with its easy rings.
    EndlessScene e({{2, 3, 5, 5, 5}});
    e.s.StartGame();
    for (int i = 0; i < 60; ++i) {
        e.Pass();
        const std::string band = e.NewestBand();
        EXPECT_TRUE(band == "start" || band == "easy") << band << " at pass " << i;
    }
}

TEST(EndlessTower, DrawnBandsFollowTheRowsCounts) {
    // Beyond the easy ring: middle 1 in 4, else hard (1 + 1) in 4, else very hard.
    EndlessScene e({{0, 1, 1, 1, 5}});
    e.s.StartGame();
    std::map<std::string, int> seen;
    for (int i = 0; i < 500; ++i) {
        e.Pass();
        if (e.endless().endlessPlatformsAmount > 1) seen[e.NewestBand()] += 1;
    }
    const int drawn = seen["normal"] + seen["hard"] + seen["veryhard"];
    ASSERT_GT(drawn, 350);
    EXPECT_NEAR(seen["normal"] / static_cast<double>(drawn), 0.25, 0.07);
    EXPECT_NEAR(seen["hard"] / static_cast<double>(drawn), 0.75 * 0.5, 0.07);
    EXPECT_NEAR(seen["veryhard"] / static_cast<double>(drawn), 0.75 * 0.5, 0.07);
}

TEST(EndlessTower, ProgressIsOneAfterThirtyPassesAndGoesOnGrowing) {
    EndlessScene e({{2, 2, 4, 2, 10}});
    e.s.StartGame();
    EXPECT_FLOAT_EQ(e.s.tower->GetProcess(), 0.0f);
    e.Pass(15);
    EXPECT_FLOAT_EQ(e.s.tower->GetProcess(), 0.5f);
    e.Pass(15);
    EXPECT_FLOAT_EQ(e.s.tower->GetProcess(), 1.0f);
    e.Pass(15);
    EXPECT_FLOAT_EQ(e.s.tower->GetProcess(), 1.5f);
    e.s.StartGame();
    EXPECT_FLOAT_EQ(e.s.tower->GetProcess(), 0.0f);
}

TEST(EndlessTower, TheQueueKeepsItsLengthAndPassedRingsGoBackToTheirPool) {
    EndlessScene e({{2, 2, 4, 2, 10}, {0, 1, 4, 5, 12}});
    e.s.StartGame();
    const size_t length = PlatformManager::platformsQueue.size();
    for (int i = 0; i < 200; ++i) {
        e.Pass();
        ASSERT_EQ(PlatformManager::platformsQueue.size(), length) << "after pass " << i + 1;
        if (i % 20 == 0) e.s.Seconds(1.0f);  // the passed rings fly apart and are restored
    }
    e.s.Seconds(1.0f);
    SpawnPool* pool = e.s.Pool(ConstantVar::Pool_Platform);
    int live = 0;
    for (const auto& sub : pool->prefabPools()) live += static_cast<int>(sub->spawned().size());
    EXPECT_EQ(live, static_cast<int>(length)) << "only the queue's rings are out of the pool";
}

int InstancesIn(const SpawnPool& pool) {
    int all = 0;
    for (const auto& sub : pool.prefabPools()) all += sub->InstanceCount();
    return all;
}

TEST(EndlessTower, APieceWithEveryInstanceAliveGivesWayToTheNextPieceOfItsBand) {
    EndlessScene e({{40, 0, 0, 0, 40}});
    e.s.StartGame();
    SpawnPool* pool = e.s.Pool(ConstantVar::Pool_Platform);
    const std::vector<std::string> start = PlatformPath::GetBandPaths()[0];
    ASSERT_GE(start.size(), 2u);
    // Every instance of every start piece but the last is out of the pool, as in a long run of them.
    for (size_t i = 0; i + 1 < start.size(); ++i) {
        const std::string_view name = PoolController::AssetName(start[i]);
        while (!pool->Find(name)->despawned().empty()) pool->Spawn(name);
    }
    const std::string left(PoolController::AssetName(start.back()));
    const int idle = static_cast<int>(pool->Find(left)->despawned().size());
    ASSERT_GE(idle, 2);
    const int instances = InstancesIn(*pool);
    e.Pass(idle);
    const auto& rings = PlatformManager::platformsQueue;
    for (size_t i = rings.size() - static_cast<size_t>(idle); i < rings.size(); ++i) {
        EXPECT_EQ(AssetOf(rings[i]->gameObject()), left) << "ring " << i;
    }
    EXPECT_EQ(InstancesIn(*pool), instances) << "no piece was made in play";
    // With no start piece idle at all, the pool makes one.
    e.Pass();
    EXPECT_EQ(InstancesIn(*pool), instances + 1);
}

TEST(EndlessTower, AContinuePutsASafeLevelRingFifteenAboveTheHead) {
    EndlessScene e({{2, 2, 4, 2, 10}});
    e.s.StartGame();
    e.Pass(4);
    engine::Transform* died = e.s.tower->GetCurrPlatform();
    const size_t before = PlatformManager::platformsQueue.size();
    Messenger::Broadcast(ConstantVar::Messenger_Revive);
    ASSERT_EQ(PlatformManager::platformsQueue.size(), before + 1);
    engine::Transform* revive = e.s.tower->GetCurrPlatform();
    EXPECT_EQ(AssetOf(revive->gameObject()), "piano_start");
    EXPECT_EQ(revive->position(), died->position() + engine::Vector3(0.0f, 15.0f, 0.0f));
    EXPECT_EQ(PlatformManager::platformsQueue[1].get(), died);
    EXPECT_TRUE(PlatformManager::currPlatforms.empty());
    e.Pass();
    EXPECT_EQ(e.s.tower->GetCurrPlatform(), died);
    EXPECT_EQ(PlatformManager::platformsQueue.size(), before + 1);
}

}  // namespace
