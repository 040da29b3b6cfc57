// The shipped tables under assets/Data, read through the real reader: what the game relies on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/DataReader.h"

namespace {

using Kind = BallSkin::Enum_Condition;

engine::Resources ShippedAssets() {
    return engine::Resources(std::string(RINGFALL_SOURCE_DIR) + "/assets");
}

// Reads a shipped table; fails the test when it is missing or logs anything (bad cells, repeated ids).
template <class T>
std::vector<T> Shipped(const char* table) {
    engine::LogCapture log;
    std::optional<std::vector<T>> rows = DataReader::LoadImportData<T>(ShippedAssets(), table);
    auto map = DataReader::LoadTable<int, T>(rows, "id");
    EXPECT_TRUE(rows.has_value()) << table;
    for (const auto& line : log.Lines()) ADD_FAILURE() << table << ": " << line.text;
    if (rows && map) {
        EXPECT_EQ(map->Count(), static_cast<int>(rows->size())) << table << ": ids repeat";
    }
    return rows.value_or(std::vector<T>());
}

template <class T>
std::vector<int> IdsOf(const std::vector<T>& rows) {
    std::vector<int> ids;
    for (const T& row : rows) ids.push_back(row.id);
    return ids;
}

std::vector<int> OneTo(int n) {
    std::vector<int> ids;
    for (int i = 1; i <= n; ++i) ids.push_back(i);
    return ids;
}

// What the story tower builder needs of a level or segment row.
void ExpectBuildableTower(const StageStory& row, const std::string& where) {
    SCOPED_TRACE(where + " id " + std::to_string(row.id));
    for (int band : {row.startCount, row.easyCount, row.middleCount, row.hardCount, row.veryHardCount}) {
        EXPECT_GE(band, 0);
    }
    // Fewer rings than the start and easy bands gives no goal ring; more than all four bands gives
    // rings with no piece.
    EXPECT_GE(row.count, row.startCount + row.easyCount);
    EXPECT_LE(row.count, row.startCount + row.easyCount + row.middleCount + row.hardCount);
    const std::vector<std::pair<float, float>> turns = {{row.startAngleMin, row.startAngleMax},
                                                        {row.easyAngleMin, row.easyAngleMax},
                                                        {row.middleAngleMin, row.middleAngleMax},
                                                        {row.hardAngleMin, row.hardAngleMax},
                                                        {row.veryHardAngleMin, row.veryHardAngleMax}};
    for (auto [low, high] : turns) {
        EXPECT_GT(low, 0.0f);
        EXPECT_LE(low, high);
        EXPECT_LE(high, 180.0f);
    }
    for (float height :
         {row.startHeight, row.easyHeight, row.middleHeight, row.hardHeight, row.veryHardHeight}) {
        EXPECT_GT(height, 0.0f);
    }
}

TEST(ShippedTables, StoryTablesHoldOneHundredBuildableLevels) {
    for (const char* table : {"StageStory", "StageStory_fbg"}) {
        std::vector<StageStory> levels = Shipped<StageStory>(table);
        ASSERT_EQ(IdsOf(levels), OneTo(100)) << table;
        for (const StageStory& level : levels) {
            ExpectBuildableTower(level, table);
            for (const std::string* chat : {&level.chat01, &level.chat02, &level.chat03})
                EXPECT_FALSE(chat->empty());
        }
        // A gentle first level of start and easy rings only; long towers at the end.
        const StageStory& first = levels.front();
        EXPECT_LE(first.count, 10) << table;
        EXPECT_EQ(first.middleCount + first.hardCount, 0) << table;
        EXPECT_GE(levels.back().count, 40) << table;
        EXPECT_LE(levels.back().count, 60) << table;
        EXPECT_GT(levels.back().hardCount, levels.back().count / 3) << table;
    }
}

// The tower's story table is tuned so that every level is a small step harder than the one before: as
// many rings or more, and at least as many rings of each band or harder (a ring more, or one moved a band
// harder), never the same row twice in a row. A row that breaks this is a dip or a repeat in the curve.
TEST(ShippedTables, EveryTunedLevelIsAStepHarderThanTheOneBefore) {
    std::vector<StageStory> levels = Shipped<StageStory>("StageStory_fbg");
    ASSERT_EQ(levels.size(), 100u);
    auto atLeast = [](const StageStory& row) {
        // Rings of each band or a harder one: any, easy or harder, normal or harder, hard.
        const int hard = row.count - row.startCount - row.easyCount - row.middleCount;
        return std::vector<int>{row.count, row.count - row.startCount, row.middleCount + hard, hard};
    };
    for (size_t i = 1; i < levels.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(levels[i].id));
        const std::vector<int> before = atLeast(levels[i - 1]), now = atLeast(levels[i]);
        for (size_t band = 0; band < now.size(); ++band)
            EXPECT_GE(now[band], before[band]) << "band " << band;
        EXPECT_NE(now, before) << "the same bands as the level before";
    }
}

TEST(ShippedTables, SegmentsGrowHarderAndEachHasARule) {
    std::vector<StageStory> segments = Shipped<StageStory>("Segment");
    ASSERT_GE(segments.size(), 10u);
    EXPECT_EQ(IdsOf(segments), OneTo(static_cast<int>(segments.size())));
    for (const StageStory& segment : segments) ExpectBuildableTower(segment, "Segment");
    for (size_t i = 1; i < segments.size(); ++i) {
        EXPECT_GT(segments[i].count, segments[i - 1].count) << "segment " << segments[i].id;
        EXPECT_GE(segments[i].hardCount, segments[i - 1].hardCount) << "segment " << segments[i].id;
    }

    // The highest segment is the rule table's row count, so the two tables must match row for row.
    std::vector<Segment_Condition> rules = Shipped<Segment_Condition>("Segment_Condition");
    EXPECT_EQ(IdsOf(rules), IdsOf(segments));
    for (const Segment_Condition& rule : rules) {
        SCOPED_TRACE("rule " + std::to_string(rule.id));
        EXPECT_GT(rule.up_touch, 0);
        EXPECT_GT(rule.down_dead1, 0);
        EXPECT_GT(rule.down_dead2, 0);
        EXPECT_GT(rule.down_dead3, 0);
    }
}

TEST(ShippedTables, EndlessStretchesDrawTheirBands) {
    std::vector<StageEndless> stretches = Shipped<StageEndless>("StageEndless");
    ASSERT_GE(stretches.size(), 5u);
    EXPECT_EQ(IdsOf(stretches), OneTo(static_cast<int>(stretches.size())));
    for (const StageEndless& s : stretches) {
        SCOPED_TRACE("stretch " + std::to_string(s.id));
        // Beyond the easy band the band is drawn from the rings left; there must be some.
        EXPECT_GT(s.count, s.startCount + s.easyCount);
        EXPECT_GE(s.count, s.startCount + s.easyCount + s.middleCount + s.hardCount);
        for (float height : {s.startHeight, s.easyHeight, s.middleHeight, s.hardHeight, s.veryHardHeight}) {
            EXPECT_GT(height, 0.0f);
        }
        for (auto [low, high] : std::vector<std::pair<float, float>>{{s.startAngleMin, s.startAngleMax},
                                                                     {s.easyAngleMin, s.easyAngleMax},
                                                                     {s.middleAngleMin, s.middleAngleMax},
                                                                     {s.hardAngleMin, s.hardAngleMax}}) {
            EXPECT_GT(low, 0.0f);
            EXPECT_LE(low, high);
        }
    }
}

TEST(ShippedTables, OneHundredDistinctMelodies) {
    std::vector<Music> melodies = Shipped<Music>("music");
    ASSERT_EQ(IdsOf(melodies), OneTo(100));
    std::set<std::string> names;
    std::set<std::string> tunes;
    for (const Music& music : melodies) {
        SCOPED_TRACE("melody " + std::to_string(music.id));
        EXPECT_FALSE(music.name.empty());
        EXPECT_EQ(music.startCount.find_first_not_of("0123456789"), std::string::npos) << music.startCount;
        EXPECT_NE(music.startCount.find_first_of("1234567"), std::string::npos);
        EXPECT_GE(music.startCount.size(), 12u);
        names.insert(music.name);
        tunes.insert(music.startCount);
    }
    EXPECT_EQ(names.size(), melodies.size());
    EXPECT_EQ(tunes.size(), melodies.size());
}

TEST(ShippedTables, SkinsHaveReadableConditionsAndTexts) {
    std::vector<BallSkin> skins = Shipped<BallSkin>("Skin");
    ASSERT_GE(skins.size(), 40u);
    EXPECT_EQ(IdsOf(skins), OneTo(static_cast<int>(skins.size())));  // the first launch unlocks 1 to 15
    std::set<Kind> kindsSeen;
    for (const BallSkin& skin : skins) {
        SCOPED_TRACE("skin " + std::to_string(skin.id));
        // Every piece between the bars must be an integer condition kind.
        size_t start = 0;
        while (true) {
            size_t bar = skin.condition.find('|', start);
            std::string piece = skin.condition.substr(start, bar == std::string::npos ? bar : bar - start);
            std::optional<int> kind = ParseDataInt(piece);
            ASSERT_TRUE(kind.has_value()) << "\"" << skin.condition << "\"";
            EXPECT_GE(*kind, 1);
            EXPECT_LE(*kind, 5);
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        for (Kind kind : skin.GetConditions()) kindsSeen.insert(kind);
        EXPECT_GT(skin.value, 0);
        size_t bar = skin.desc.find('|');
        ASSERT_NE(bar, std::string::npos) << skin.desc;
        EXPECT_GT(bar, 0u) << skin.desc;
        EXPECT_LT(bar + 1, skin.desc.size()) << skin.desc;
        EXPECT_FALSE(skin.icon.empty());
        EXPECT_FALSE(skin.prefab.empty());
    }
    EXPECT_EQ(kindsSeen, (std::set<Kind>{Kind::PassLevel, Kind::BestScore_Story, Kind::LoginDay,
                                         Kind::BestScore_Endless, Kind::z}));
}

TEST(ShippedTables, CatalogueReadsThemAll) {
    DataManager::SetResources(ShippedAssets());
    engine::LogCapture log;
    EXPECT_EQ(DataManager::GetStageStoryCount(), 100);
    EXPECT_EQ(DataManager::GetStageStoryNewCount(), 100);
    EXPECT_NE(DataManager::GetSegmentByID(5), nullptr);  // where new players start
    EXPECT_NE(DataManager::GetSegmentConditionByID(5), nullptr);
    EXPECT_GE(DataManager::GetStageEndlessCount(), 5);
    EXPECT_EQ(DataManager::GetMusicNotesByID(1),
              (std::vector<int>{1, 1, 5, 5, 6, 6, 5, 4, 4, 3, 3, 2, 2, 1, 5, 5, 4, 4, 3, 3, 2, 5,
                                5, 4, 4, 3, 3, 2, 1, 1, 5, 5, 6, 6, 5, 4, 4, 3, 3, 2, 2, 1, 0}));
    for (int id = 1; id <= 100; ++id) EXPECT_FALSE(DataManager::GetMusicNotesByID(id).empty()) << id;
    EXPECT_NE(DataManager::GetBallSkinByID(15), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    DataManager::SetResources(engine::Resources());
}

}  // namespace
