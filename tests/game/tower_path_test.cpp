/*
 * Checks which asset paths the tower's piece catalogue hands out: random draws per difficulty
 * band, the fixed rings and column, and the full lists per band. PlatformPath is static and works
 * on the resources and random source bound to it, so each test holds a Catalogue for as long as it
 * asks for paths. Lists are filled at first use and then kept, which is why a new Catalogue is
 * made for each level or folder tried. Some tests read the real assets and compare with a fresh
 * listing; others write a small temporary tree whose contents they know exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "game/core/ConstantVar.h"
#include "game/tower/PlatformPath.h"
#include "tower_fixture.h"

namespace {

using tower_test::Launch;
using tower_test::Row;
using tower_test::SourceAssets;
using tower_test::TempFolder;

// The catalogue bound to an asset folder and a seeded random source, at a stored level.
struct Catalogue {
    Launch launch;
    engine::Resources resources;
    // A fixed seed gives the same draws on each run, so the share measured below does not vary
    // from run to run.
    engine::Random random{11};
    explicit Catalogue(int level = 1, std::filesystem::path assets = SourceAssets())
        : launch({Row{}}, level), resources(std::move(assets)) {
        // Hands out the addresses of members, so a Catalogue must stay where it was built until
        // its destructor unbinds them.
        PlatformPath::Bind(&resources, &random);
    }
    // The destructor body runs before the members are destroyed, so PlatformPath lets go of them
    // while they still exist.
    ~Catalogue() { PlatformPath::Bind(nullptr, nullptr); }
};

// A string shorter than the prefix simply compares unequal, so the empty path of a failed draw
// counts as not matching.
bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// Levels 1 and 2 are both tried because the second set joins at level 3, making 2 the last level
// without it.
TEST(PlatformPath, EarlyLevelsDrawOnlyFromTheFirstSet) {
    using Draw = const std::string& (*)();
    const struct {
        Draw draw;
        const char* set1;
    } bands[] = {{PlatformPath::GetStartPath, "1/1/"},
                 {PlatformPath::GetEasyPath, "1/2/"},
                 {PlatformPath::GetNormalPath, "1/3/"},
                 {PlatformPath::GetHardPath, "1/4/"}};
    for (int level : {1, 2}) {
        Catalogue c(level);
        for (const auto& band : bands) {
            // A draw is random, so one result proves little; if half the pieces came from the
            // second set, 200 draws would miss it with a chance of 0.5 to the power 200.
            for (int i = 0; i < 200; ++i) {
                std::string path = band.draw();
                ASSERT_TRUE(StartsWith(path, ConstantVar::ResourcePath_New_Platform + band.set1))
                    << "level " << level << ": " << path;
            }
        }
    }
}

// The chance is equal per piece, not per set: with 10 pieces in the first set and 30 in the
// second, the second should supply 0.75 of the draws.
TEST(PlatformPath, FromLevelThreeBothSetsAreEquallyLikelyPerPiece) {
    Catalogue c(3);
    const int draws = 2000;
    int set2 = 0;
    for (int i = 0; i < draws; ++i) {
        std::string path = PlatformPath::GetHardPath();
        if (StartsWith(path, ConstantVar::ResourcePath_New_Platform + "2/4/")) {
            ++set2;
        } else {
            ASSERT_TRUE(StartsWith(path, ConstantVar::ResourcePath_New_Platform + "1/4/")) << path;
        }
    }
    // Read after the draws, since the first draw is what fills the two lists.
    const double expected = double(PlatformPath::newHardName1.size()) /
                            double(PlatformPath::newHardName.size() + PlatformPath::newHardName1.size());
    // The spread of a share over 2000 draws is at most about 0.011, so 0.05 leaves more than four
    // times that.
    EXPECT_NEAR(double(set2) / draws, expected, 0.05);
}

TEST(PlatformPath, FixedListHoldsTheFirstAndGoalRingsThenTheColumn) {
    Catalogue c;
    const std::string root = ConstantVar::ResourcePath_Platform;
    const std::vector<std::string> columns = c.resources.List(root + "zCylinder/");
    // The length of the fixed list depends on the number of column assets, so the count is settled
    // before the expected list is built.
    ASSERT_EQ(columns.size(), 4u);
    std::vector<std::string> expected;
    expected.push_back(root + "zStart/" + c.resources.List(root + "zStart/").front());
    expected.push_back(root + "zSuccess/" + c.resources.List(root + "zSuccess/").front());
    for (const std::string& name : columns) expected.push_back(root + "zCylinder/" + name);
    EXPECT_EQ(PlatformPath::GetFixedPaths(), expected);
}

TEST(PlatformPath, BandListsHoldWhatEachBandDraws) {
    for (int level : {1, 3}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Catalogue c(level);
        const std::string fresh = ConstantVar::ResourcePath_New_Platform;
        const std::string root = ConstantVar::ResourcePath_Platform;
        // The first set, and from level 3 on the second set after it; the very hard band from the
        // piano's own folder.
        const char* sets[4][2] = {{"1/1/", "2/1/"}, {"1/2/", "2/2/"}, {"1/3/", "2/3/"}, {"1/4/", "2/4/"}};
        const auto bands = PlatformPath::GetBandPaths();
        for (size_t band = 0; band < 4; ++band) {
            std::vector<std::string> expected;
            // One round at level 1 and two at level 3, with the second set appended after the
            // first; the order counts because whole vectors are compared.
            for (int set = 0; set < (level > 2 ? 2 : 1); ++set) {
                const std::string folder = fresh + sets[band][set];
                for (const std::string& name : c.resources.List(folder)) expected.push_back(folder + name);
            }
            // Without this, two empty lists would compare equal and a missing folder would go
            // unnoticed.
            EXPECT_FALSE(expected.empty());
            EXPECT_EQ(bands[band], expected) << "band " << band;
        }
        std::vector<std::string> veryHard;
        for (const std::string& name : c.resources.List(root + "5veryhard/"))
            veryHard.push_back(root + "5veryhard/" + name);
        EXPECT_EQ(bands[4], veryHard);
    }
}

// A piece tree of empty files: enough for listings, which is all the catalogue reads.
void WriteTree(const TempFolder& t, const std::vector<std::string>& files) {
    // The extension is added here because listings give names without it: a file written for
    // "zStart/a_first" is expected back under just that path.
    for (const std::string& f : files) t.Write(f + ".json", "{}");
}

// Two fixed rings plus the columns: 2 + 1 gives 3 and 2 + 4 gives 6. The files in 1begin and 2easy
// are there to show that other folders add nothing.
TEST(PlatformPath, OneColumnAssetGivesThreeFixedPiecesAndFourGiveSix) {
    const std::string root = "Platforms/_17Platform_Piano_new_new/";
    for (int columns : {1, 4}) {
        TempFolder t;
        std::vector<std::string> files = {root + "1begin/a", root + "2easy/b", root + "zStart/s",
                                          root + "zSuccess/g"};
        for (int i = 0; i < columns; ++i) files.push_back(root + "zCylinder/c" + std::to_string(i));
        WriteTree(t, files);
        // Declared after the folder and so destroyed before it: the files are still there for as
        // long as the catalogue is bound.
        Catalogue c(1, t.root());
        EXPECT_EQ(PlatformPath::GetFixedPaths().size(), static_cast<size_t>(columns == 1 ? 3 : 6));
    }
}

TEST(PlatformPath, FirstListedAssetNamesTheFixedRings) {
    TempFolder t;
    const std::string root = "Platforms/_17Platform_Piano_new_new/";
    // Each pair is written with the later name first, so the expected results show that name order
    // decides and not the order of writing.
    WriteTree(t, {root + "zStart/b_other", root + "zStart/a_first", root + "zSuccess/goal_2",
                  root + "zSuccess/goal_1", root + "zCylinder/col_b", root + "zCylinder/col_a"});
    Catalogue c(1, t.root());
    EXPECT_EQ(PlatformPath::GetFirstPlatformPath(), root + "zStart/a_first");
    EXPECT_EQ(PlatformPath::GetLastPlatformPath(), root + "zSuccess/goal_1");
    EXPECT_EQ(PlatformPath::GetCylinderPath(), root + "zCylinder/col_a");
}

TEST(PlatformPath, ColumnSegmentsByHeight) {
    Catalogue c;
    const std::string z = ConstantVar::ResourcePath_Platform + "zCylinder/";
    const auto names = c.resources.List(z);
    ASSERT_EQ(names.size(), 4u);
    // These types pick by position in the sorted column listing; a value outside the enum, such as
    // 9, gets the fourth.
    const struct {
        CylinderHeightType type;
        size_t index;
    } typed[] = {{CylinderHeightType::height15, 0},
                 {CylinderHeightType::height16, 1},
                 {CylinderHeightType::height17, 2},
                 {CylinderHeightType::height18, 3},
                 {static_cast<CylinderHeightType>(9), 3}};
    for (const auto& t : typed) EXPECT_EQ(PlatformPath::GetCylinderPath(t.type), z + names[t.index]);

    // These types map to set paths instead of a listing, and an unknown value such as 42 falls to
    // the 180 segment.
    const struct {
        CylinderHeightTypeNew type;
        const char* path;
    } fixed[] = {{CylinderHeightTypeNew::height150, "Platforms/FixedHeightCylinders/zhuzi_150"},
                 {CylinderHeightTypeNew::height160, "Platforms/FixedHeightCylinders/zhuzi_160"},
                 {CylinderHeightTypeNew::height170, "Platforms/FixedHeightCylinders/zhuzi_170"},
                 {CylinderHeightTypeNew::height175, "Platforms/FixedHeightCylinders/zhuzi_175"},
                 {CylinderHeightTypeNew::height180, "Platforms/FixedHeightCylinders/zhuzi_180"},
                 {static_cast<CylinderHeightTypeNew>(42), "Platforms/FixedHeightCylinders/zhuzi_180"}};
    for (const auto& f : fixed) {
        EXPECT_EQ(PlatformPath::GetCylinderPathNew(f.type), f.path);
        // The path does not come from a listing, so its asset has to be checked separately.
        EXPECT_TRUE(c.resources.Exists(f.path)) << f.path;
    }
}

// Names are kept from the first draw, but the root is joined anew at each one. The second result
// is therefore root B with a name from root A, a file that was not written; a change of root takes
// full effect only if made before the first draw.
TEST(PlatformPath, ListsAreKeptOnceFilled) {
    TempFolder t;
    const std::string a = "Platforms/A/", b = "Platforms/B/";
    WriteTree(t, {a + "1/1/only_a", b + "1/1/only_b", a + "1begin/x", b + "1begin/y"});
    Catalogue c(1, t.root());
    ConstantVar::ResourcePath_New_Platform = a;
    EXPECT_EQ(PlatformPath::GetStartPath(), a + "1/1/only_a");
    ConstantVar::ResourcePath_New_Platform = b;
    // The name comes from the list made under the first root.
    EXPECT_EQ(PlatformPath::GetStartPath(), b + "1/1/only_a");
}

// A folder with nothing to list yields an empty path and a log line naming that folder. Both the
// random bands and the fixed rings behave this way, so callers have to expect "".
TEST(PlatformPath, EmptyFolderGivesNoPieceAndNamesTheFolder) {
    TempFolder t;
    WriteTree(t, {"Platforms/_17Platform_Piano_new_new/1begin/x"});
    Catalogue c(1, t.root());
    // Opened before the first request, so that the message is caught.
    engine::LogCapture log;
    EXPECT_EQ(PlatformPath::GetEasyPath(), "");
    EXPECT_TRUE(log.Contains("Platforms/Platform_AsQV_Neon_190202/1/2/"))
        << (log.Lines().empty() ? "" : log.Lines()[0].text);
    EXPECT_EQ(PlatformPath::GetFirstPlatformPath(), "");
    EXPECT_TRUE(log.Contains("Platforms/_17Platform_Piano_new_new/zStart/"));
}

}  // namespace
