// The table catalogue: lookups by id, loading on first use, and missing or damaged tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_temp_assets.h"
#include "engine/core/Log.h"
#include "game/data/DataManager.h"

namespace {

using Kind = BallSkin::Enum_Condition;

// The first row has no star and is skipped; the starred row after it names the columns. The chat01
// cells cover three cases: a quoted text with a comma, the plain word NULL, and a row that ends
// before that column because its trailing comma adds no cell.
const char* kStory =
    "# level rows,,,\n"
    "*,id,name,startCount,startCount_special,easyCount,easyCount_special,middleCount,middleCount_special,"
    "middleCount_begin,hardCount,hardCount_special,hardCount_easy,veryHardCount,veryHardCount_special,"
    "veryHardCount_easy,hardAngleMin,hardAngleMax,count,chat01\n"
    "*,1,first,4,1,4,2,0,0,0,0,0,0,0,0,0,90,150,8,\"Well, done\"\n"
    "*,2,second,3,0,5,0,6,1,2,4,1,1,2,1,1,100,170,17,NULL\n"
    "*,3,third,3,0,4,0,8,0,0,6,0,0,0,0,0,110,175,21,\n";

// Each test gets its own asset folder; the catalogue is pointed back at the default folder afterwards.
class DataManagerTest : public ::testing::Test {
protected:
    // Setting the resources also drops tables that were already read, so nothing loaded by an
    // earlier test is seen here.
    void SetUp() override { DataManager::SetResources(assets.Resources()); }
    // The catalogue is shared by the whole process and would otherwise keep pointing at this
    // test's folder.
    void TearDown() override { DataManager::SetResources(engine::Resources()); }

    // As a fixture member it exists before SetUp and until after TearDown, which covers the whole
    // time the catalogue uses it.
    TempAssets assets;
};

TEST_F(DataManagerTest, StoryRowsById) {
    // The file has to be written before the first lookup, since that lookup is what loads the
    // table.
    assets.Write("Data/StageStory.csv", kStory);
    ASSERT_EQ(DataManager::GetStageStoryCount(), 3);
    const StageStory* second = DataManager::GetStageStoryByID(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->name, "second");
    EXPECT_EQ(second->count, 17);
    EXPECT_FLOAT_EQ(second->hardAngleMax, 170.0f);
    // The word NULL gets no special meaning; it stays ordinary text.
    EXPECT_EQ(second->chat01, "NULL");
    EXPECT_EQ(DataManager::GetStageStoryByID(1)->chat01, "Well, done");
    // Lookups go by the id column and not by position, so 0 and 4 both miss in a table with ids 1
    // to 3.
    EXPECT_EQ(DataManager::GetStageStoryByID(4), nullptr);
    EXPECT_EQ(DataManager::GetStageStoryByID(0), nullptr);
}

TEST_F(DataManagerTest, DerivedBandCounts) {
    assets.Write("Data/StageStory.csv", kStory);
    const StageStory* first = DataManager::GetStageStoryByID(1);
    // Each band is the sum of its columns: 4 + 1 = 5 for the start and 4 + 2 = 6 for easy.
    EXPECT_EQ(first->GetStartCount(), 5);
    EXPECT_EQ(first->GetEasyCount(), 6);
    const StageStory* second = DataManager::GetStageStoryByID(2);
    // The later bands add three columns: middle 6 + 1 + 2 = 9, hard 4 + 1 + 1 = 6, very hard 2 + 1
    // + 1 = 4.
    EXPECT_EQ(second->GetMiddleCount(), 9);
    EXPECT_EQ(second->GetHardCount(), 6);
    EXPECT_EQ(second->GetVeryHardCount(), 4);
}

TEST_F(DataManagerTest, EachStoryLayoutTableHasItsOwnFile) {
    // The three tables get different row counts and ids, so a lookup that went to the wrong file
    // would show.
    assets.Write("Data/StageStory.csv", kStory);
    assets.Write("Data/StageStory_fbg.csv", "*,id,count\n*,1,10\n*,2,12\n");
    assets.Write("Data/Segment.csv", "*,id,count\n*,5,30\n");
    EXPECT_EQ(DataManager::GetStageStoryCount(), 3);
    EXPECT_EQ(DataManager::GetStageStoryNewCount(), 2);
    EXPECT_EQ(DataManager::GetStageStoryNewByID(2)->count, 12);
    EXPECT_EQ(DataManager::GetSegmentByID(5)->count, 30);
    EXPECT_EQ(DataManager::GetSegmentByID(1), nullptr);
}

TEST_F(DataManagerTest, TableIsReadOnceOnFirstUse) {
    assets.Write("Data/StageStory_fbg.csv", "*,id\n*,1\n*,2\n*,3\n");
    EXPECT_EQ(DataManager::GetStageStoryNewCount(), 3);
    // The file now has one row, but the table in memory still answers with three.
    assets.Write("Data/StageStory_fbg.csv", "*,id\n*,1\n");
    EXPECT_EQ(DataManager::GetStageStoryNewCount(), 3);
    EXPECT_NE(DataManager::GetStageStoryNewByID(3), nullptr);
    DataManager::SetResources(assets.Resources());  // a new asset folder forgets what was read
    EXPECT_EQ(DataManager::GetStageStoryNewCount(), 1);
}

TEST_F(DataManagerTest, MissingTableIsTriedAgainOnEveryLookup) {
    engine::LogCapture log;
    EXPECT_EQ(DataManager::GetStageEndlessCount(), 0);
    EXPECT_EQ(DataManager::GetStageEndlessByID(1), nullptr);
    // Two lookups give two warnings, because a failed load is not remembered.
    EXPECT_EQ(log.Count("load data file error = StageEndless"), 2);
    assets.Write("Data/StageEndless.csv", "*,id,startCount,count\n*,1,3,12\n");
    ASSERT_NE(DataManager::GetStageEndlessByID(1), nullptr);
    EXPECT_EQ(DataManager::GetStageEndlessByID(1)->count, 12);
    // Still 2: once the file exists the next lookup loads it, without a reset and without another
    // warning.
    EXPECT_EQ(log.Count("load data file error = StageEndless"), 2);
}

TEST_F(DataManagerTest, EveryTableMissingGivesNoneNotACrash) {
    engine::LogCapture log;
    EXPECT_EQ(DataManager::GetStageStoryByID(1), nullptr);
    EXPECT_EQ(DataManager::GetStageStoryNewByID(1), nullptr);
    EXPECT_EQ(DataManager::GetSegmentByID(1), nullptr);
    EXPECT_EQ(DataManager::GetSegmentConditionByID(1), nullptr);
    EXPECT_TRUE(DataManager::GetSegmentConditionDic().Empty());
    EXPECT_EQ(DataManager::GetStageEndlessByID(1), nullptr);
    // Melody lookups hand back values rather than pointers, so their "none" is an empty list and
    // an empty name.
    EXPECT_TRUE(DataManager::GetMusicNotesByID(1).empty());
    EXPECT_EQ(DataManager::GetMusicNameByID(1), "");
    EXPECT_EQ(DataManager::GetBallSkinByID(1), nullptr);
    EXPECT_TRUE(DataManager::GetBallSkinDataDict().Empty());
    for (const char* table :
         {"StageStory", "StageStory_fbg", "Segment", "Segment_Condition", "StageEndless", "music", "Skin"}) {
        EXPECT_TRUE(log.Contains(std::string("load data file error = ") + table)) << table;
    }
}

// The junk string is built with its length of 11, because its first byte is zero and a plain C
// string would end there.
TEST_F(DataManagerTest, DamagedTablesLoadWhatTheyCan) {
    // Binary junk has no header row: no records, no crash.
    assets.Write("Data/Segment_Condition.csv", std::string("\x00\xff\x01\"\x7f,,\r\r\n\"", 11));
    EXPECT_TRUE(DataManager::GetSegmentConditionDic().Empty());
    // A bad cell keeps its row; the field stays 0.
    engine::LogCapture log;
    assets.Write("Data/StageEndless.csv", "*,id,count,easyHeight\n*,1,lots,15\n*,2,20,15.5\n");
    ASSERT_EQ(DataManager::GetStageEndlessCount(), 2);
    EXPECT_EQ(DataManager::GetStageEndlessByID(1)->count, 0);
    EXPECT_FLOAT_EQ(DataManager::GetStageEndlessByID(2)->easyHeight, 15.5f);
    EXPECT_TRUE(log.Contains(" fieldinfo=count fieldinfoValue=lots  ID 1"));
    EXPECT_TRUE(log.Contains("Data/StageEndless line 2"));
}

TEST_F(DataManagerTest, SegmentRulesById) {
    assets.Write("Data/Segment_Condition.csv",
                 "*,id,up_touch,down_dead1,down_dead2,down_dead3\n*,1,20,4,5,6\n*,2,25,3,4,5\n");
    const Segment_Condition* rule = DataManager::GetSegmentConditionByID(2);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->up_touch, 25);
    EXPECT_EQ(rule->down_dead3, 5);
    EXPECT_EQ(DataManager::GetSegmentConditionDic().Count(), 2);
}

TEST_F(DataManagerTest, MelodyNotesAndName) {
    assets.Write("Data/music.csv", "*,id,name,startCount\n*,1,Little Star,1155665\n*,2,Rests,1020x3\n");
    // Each character of startCount is one note, so 1155665 gives seven notes.
    EXPECT_EQ(DataManager::GetMusicNotesByID(1), (std::vector<int>{1, 1, 5, 5, 6, 6, 5}));
    EXPECT_EQ(DataManager::GetMusicNameByID(1), "Little Star");
    // A character that is not a digit is a table fault; it plays as a rest rather than failing.
    EXPECT_EQ(DataManager::GetMusicNotesByID(2), (std::vector<int>{1, 0, 2, 0, 0, 3}));
    engine::LogCapture log;
    EXPECT_TRUE(DataManager::GetMusicNotesByID(3).empty());
    EXPECT_EQ(DataManager::GetMusicNameByID(3), "");
    // The table itself is loaded here, so the message is about the unknown id and names it.
    EXPECT_TRUE(log.Contains("Data/music has no melody with id 3"));
}

TEST_F(DataManagerTest, SkinsInTableOrderWithTheirConditions) {
    assets.Write("Data/Skin.csv",
                 "*,id,condition,value,desc,icon,prefab\n"
                 "*,3,1|3,10,Level|Pass level 10,ball_icon_03,Ball_Basic_03\n"
                 "*,1,2|4,500,Score|Best score 500,ball_icon_01,Ball_Basic_01\n"
                 "*,2,5,1,Secret|Coming soon,ball_icon_02,Ball_Basic_02\n");
    std::vector<int> ids;
    for (const auto& [id, skin] : DataManager::GetBallSkinDataDict()) ids.push_back(id);
    // Iteration follows the rows of the file, 3 then 1 then 2, and does not sort by id.
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));
    const BallSkin* skin = DataManager::GetBallSkinByID(3);
    ASSERT_NE(skin, nullptr);
    // The condition cell "1|3" splits into two kinds, 1 for PassLevel and 3 for LoginDay.
    EXPECT_EQ(skin->GetConditions(), (std::vector<Kind>{Kind::PassLevel, Kind::LoginDay}));
    EXPECT_EQ(skin->value, 10);
    // Only the condition is split at bars; in the description a bar is ordinary text.
    EXPECT_EQ(skin->desc, "Level|Pass level 10");
    EXPECT_EQ(skin->prefab, "Ball_Basic_03");
    EXPECT_EQ(DataManager::GetBallSkinByID(1)->GetConditions(),
              (std::vector<Kind>{Kind::BestScore_Story, Kind::BestScore_Endless}));
    EXPECT_EQ(DataManager::GetBallSkinByID(2)->GetConditions(), (std::vector<Kind>{Kind::z}));
    EXPECT_EQ(DataManager::GetBallSkinByID(4), nullptr);
}

struct ConditionCase {
    std::string text;
    std::vector<Kind> kinds;
};

TEST(BallSkinConditions, SplitsAtBarsAndSkipsPiecesThatAreNotIntegers) {
    // Pieces keep their written order, so "4|2" gives endless before story. Spaces around a number
    // are ignored, and an empty or non-numeric piece is skipped without losing its neighbours:
    // "x|3" still gives LoginDay.
    const std::vector<ConditionCase> cases = {
        {"1", {Kind::PassLevel}},
        {"1|3", {Kind::PassLevel, Kind::LoginDay}},
        {"4|2", {Kind::BestScore_Endless, Kind::BestScore_Story}},
        {" 2 | 4 ", {Kind::BestScore_Story, Kind::BestScore_Endless}},
        {"1||3", {Kind::PassLevel, Kind::LoginDay}},
        {"", {}},
        {"|", {}},
        {"x|3", {Kind::LoginDay}},
    };
    for (const ConditionCase& c : cases) {
        BallSkin skin;
        // The field is set directly, so the splitting is checked without loading a table.
        skin.condition = c.text;
        EXPECT_EQ(skin.GetConditions(), c.kinds) << "\"" << c.text << "\"";
    }
}

TEST_F(DataManagerTest, LoadDataMarksTheCatalogueAndReadsNothing) {
    engine::LogCapture log;
    DataManager::LoadData();
    EXPECT_TRUE(DataManager::IsInit());
    // The asset folder has no tables, so any attempt to read one would have logged a load error;
    // an empty log shows that nothing was read.
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
