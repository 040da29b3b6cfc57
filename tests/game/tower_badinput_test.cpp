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
    const std::string broken = "Platforms/Platform_AsQV_Neon_190202/2/4/neon_2_hard_08";
    PieceCopy copy;
    copy.folder.Write(broken + ".json", "{\"name\": \"neon_2_hard_08\", \"children\": [ {");
    TowerScene s({tower_test::Row{}}, 1, copy.folder.root());
    engine::LogCapture log;
    s.StartGame();
    EXPECT_TRUE(log.Contains("the level cannot start: the piece \"" + broken + "\""));
    EXPECT_TRUE(s.Entries().empty());
    EXPECT_FALSE(s.tower->isInitPool);
    s.Frames(2);
    s.StartGame();  // tried again, refused again, still no crash
    EXPECT_TRUE(s.Entries().empty());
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
