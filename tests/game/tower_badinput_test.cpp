#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "game/core/ConstantVar.h"
#include "tower_fixture.h"

namespace {

using tower_test::SourceAssets;
using tower_test::TempFolder;
using tower_test::TowerScene;

// A copy of the shipped pieces in which the test may break a file.
struct PieceCopy {
    TempFolder folder;
    PieceCopy() {
        std::filesystem::copy(SourceAssets() / "Platforms", folder.root() / "Platforms",
                              std::filesystem::copy_options::recursive);
    }
};

TEST(TowerBadInput, BrokenPieceStopsTheStartAndNamesIt) {
    // A hard piece of the first set, which a level of every band draws from at level 1.
    const std::string broken = "Platforms/Platform_AsQV_Neon_190202/1/4/neon_1_hard_08";
    PieceCopy copy;
    copy.folder.Write(broken + ".json", "{\"name\": \"neon_1_hard_08\", \"children\": [ {");
    TowerScene s({tower_test::Row{}}, 1, copy.folder.root());
    engine::LogCapture log;
    s.StartGame();
    EXPECT_TRUE(log.Contains("the level cannot start: the piece \"" + broken + "\""));
    EXPECT_TRUE(s.Entries().empty());
    s.Frames(2);
    s.StartGame();  // tried again, refused again, still no crash
    EXPECT_TRUE(s.Entries().empty());
}

TEST(TowerBadInput, BrokenPieceStopsOnlyTheLevelsThatDrawIt) {
    // The second set is drawn from level 3 on, and hard pieces only by levels with hard rings.
    const std::string broken = "Platforms/Platform_AsQV_Neon_190202/2/4/neon_2_hard_08";
    PieceCopy copy;
    copy.folder.Write(broken + ".json", "{\"name\": \"neon_2_hard_08\", \"children\": [ {");
    const struct {
        int level;
        tower_test::Row row;
        bool starts;
    } cases[] = {
        {1, tower_test::Row{}, true},                  // first set only
        {3, tower_test::Row{1, 2, 2, 2, 0, 6}, true},  // both sets, but no hard ring
        {3, tower_test::Row{}, false},                 // both sets and hard rings
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", hard rings " + std::to_string(c.row.hard));
        TowerScene s({c.row}, c.level, copy.folder.root());
        engine::LogCapture log;
        s.StartGame();
        EXPECT_EQ(log.Contains("the piece \"" + broken + "\" is missing or broken"), !c.starts);
        EXPECT_EQ(s.Entries().empty(), !c.starts);
        EXPECT_TRUE(s.tower->isInitPool) << "the pieces every run places are pooled";
    }
}

TEST(TowerBadInput, MissingTriggerRingStopsTheStartAndNamesIt) {
    TowerScene s;
    ConstantVar::ResourcePath_TriggerPlatform = "Platforms/TempPlatforms/no_such_trigger";
    engine::LogCapture log;
    s.StartGame();
    EXPECT_TRUE(log.Contains("\"Platforms/TempPlatforms/no_such_trigger\""));
    EXPECT_TRUE(s.Entries().empty());
}

TEST(TowerBadInput, MissingColumnSegmentIsLeftOutWithAMessage) {
    PieceCopy copy;
    std::filesystem::remove(copy.folder.root() / "Platforms/FixedHeightCylinders/zhuzi_150.json");
    TowerScene s({tower_test::Row{}}, 1, copy.folder.root());
    engine::LogCapture log;
    s.StartGame();
    EXPECT_TRUE(log.Contains("\"Platforms/FixedHeightCylinders/zhuzi_150\""));
    EXPECT_EQ(s.Entries().size(), 26u) << "the rings are all there";
}

}  // namespace
