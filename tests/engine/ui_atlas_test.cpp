// The sprite atlas: reading an index and refusing damaged ones, and the committed atlas under
// assets/UI: every sprite the screens name is there, in the image, without overlaps, and it matches
// what tools/atlas/generate.py draws.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/ui/Atlas.h"
#include "tests/engine/settings_temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::Atlas;

// Tests the atlas reader on small JSON strings given straight to Atlas::Parse, then on the real
// index and image under assets/UI, loaded through engine::Resources. The CommittedAtlas fixture
// loads the index again for every test, and the tests compare it with the names the screens use,
// the skin table, its own rectangles and the PNG header. The generator tests start
// tools/atlas/generate.py as a separate process through RunCheck and judge it by its status and
// printed text. Repository paths start from kSource, so the working directory does not matter, and
// files are written only to temporary folders.
const fs::path kSource = RINGFALL_SOURCE_DIR;

TEST(UiAtlas, RefusesDamagedIndexesWithTheReason) {
    // The reason is a fragment of the expected message, so a case can be loose: "\"width\""
    // accepts any message that names that field, whatever the wording around it.
    struct Case {
        const char* what;
        const char* json;
        const char* reason;
    };
    // Some numbers aim at integer arithmetic. 18446744073709551615 is 2^64 - 1, which would become
    // -1 if cut down to a signed integer. In [2147483000, 0, 1000, 1] every number fits an int,
    // but x + width is 2147484000, above 2147483647. The borders -2147483647 and 2147483647 add up
    // to 0, so a test of their sum alone would let them through. Among the plain range cases, x 4
    // + width 5 = 9 passes the image width 8, and borders 3 + 2 = 5 pass the sprite width 4.
    const Case cases[] = {
        {"not JSON", "{oops", "not a JSON object"},
        {"no size", R"({"image": "a.png", "sprites": []})", "needs \"image\", \"width\" and \"height\""},
        {"zero size", R"({"image": "a.png", "width": 0, "height": 8, "sprites": []})", "must be positive"},
        {"bad scale", R"({"image": "a.png", "width": 8, "height": 8, "pixelsPerUnit": 0, "sprites": []})",
         "\"pixelsPerUnit\" must be a number above 0"},
        {"scale as text",
         R"({"image": "a.png", "width": 8, "height": 8, "pixelsPerUnit": "2", "sprites": []})",
         "\"pixelsPerUnit\" must be a number above 0"},
        {"scale as list",
         R"({"image": "a.png", "width": 8, "height": 8, "pixelsPerUnit": [2], "sprites": []})",
         "\"pixelsPerUnit\" must be a number above 0"},
        {"bleed below zero", R"({"image": "a.png", "width": 8, "height": 8, "bleed": -1, "sprites": []})",
         "\"bleed\" must be a whole number of pixels from 0 to 16"},
        {"bleed in parts", R"({"image": "a.png", "width": 8, "height": 8, "bleed": 1.5, "sprites": []})",
         "\"bleed\" must be a whole number"},
        {"bleed as text", R"({"image": "a.png", "width": 8, "height": 8, "bleed": "2", "sprites": []})",
         "\"bleed\" must be a whole number"},
        {"bleed too wide",
         R"({"image": "a.png", "width": 8, "height": 8, "bleed": 18446744073709551615, "sprites": []})",
         "\"bleed\" must be a whole number"},
        {"size as text", R"({"image": "a.png", "width": "8", "height": 8, "sprites": []})", "\"width\""},
        {"size as list", R"({"image": "a.png", "width": 8, "height": [8], "sprites": []})", "\"height\""},
        {"huge size", R"({"image": "a.png", "width": 18446744073709551615, "height": 8, "sprites": []})",
         "\"width\""},
        {"sprites as object", R"({"image": "a.png", "width": 8, "height": 8, "sprites": {"a": 1}})",
         "needs a list \"sprites\""},
        {"rect as text",
         R"({"image": "a.png", "width": 8, "height": 8, "sprites": [{"name": "a", "rect": [0, 0, "1", 1]}]})",
         "sprite \"a\": \"rect\" must hold integers"},
        {"rect near the integer limit",
         R"({"image": "a.png", "width": 8, "height": 8,
             "sprites": [{"name": "a", "rect": [2147483000, 0, 1000, 1]}]})",
         "sprite \"a\": \"rect\" must hold integers"},
        {"wide rect past the limit",
         R"({"image": "a.png", "width": 8, "height": 8, "sprites": [{"name": "a", "rect": [1, 1, 2147483647, 1]}]})",
         "sprite \"a\": \"rect\" must hold integers"},
        {"border beyond the limit",
         R"({"image": "a.png", "width": 8, "height": 8,
             "sprites": [{"name": "a", "rect": [0, 0, 4, 4], "border": [-2147483647, 0, 2147483647, 0]}]})",
         "sprite \"a\": \"border\" must hold integers"},
        {"no sprites", R"({"image": "a.png", "width": 8, "height": 8})", "needs a list \"sprites\""},
        {"nameless", R"({"image": "a.png", "width": 8, "height": 8, "sprites": [{"rect": [0, 0, 1, 1]}]})",
         "without a name"},
        {"short rect",
         R"({"image": "a.png", "width": 8, "height": 8, "sprites": [{"name": "a", "rect": [0, 0, 1]}]})",
         "sprite \"a\": \"rect\" must be a list of 4"},
        {"outside",
         R"({"image": "a.png", "width": 8, "height": 8, "sprites": [{"name": "a", "rect": [4, 4, 5, 1]}]})",
         "lies outside the image"},
        {"negative",
         R"({"image": "a.png", "width": 8, "height": 8, "sprites": [{"name": "a", "rect": [-1, 0, 2, 2]}]})",
         "lies outside the image"},
        {"fat borders",
         R"({"image": "a.png", "width": 8, "height": 8,
             "sprites": [{"name": "a", "rect": [0, 0, 4, 4], "border": [3, 0, 2, 0]}]})",
         "borders larger than itself"},
        {"twice",
         R"({"image": "a.png", "width": 8, "height": 8,
             "sprites": [{"name": "a", "rect": [0, 0, 1, 1]}, {"name": "a", "rect": [1, 0, 1, 1]}]})",
         "listed twice"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case keeps an earlier message from satisfying the searches
        // below.
        std::string error;
        EXPECT_FALSE(Atlas::Parse(c.json, "UI/atlas.json", error)) << c.what;
        // The second argument of Parse is only a label here, with no file behind it; it has to
        // come back in the message so that a reader of the log knows which index is bad.
        EXPECT_NE(error.find("UI/atlas.json"), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

// Load takes the path without an extension and adds ".json" itself, as the logged name shows. The
// capture is created before the call so that it sees the message.
TEST(UiAtlas, LoadLogsAMissingIndexAndGivesNone) {
    engine::Resources resources(kSource / "assets");
    engine::LogCapture log;
    EXPECT_EQ(Atlas::Load(resources, "UI/no_such_atlas"), nullptr);
    EXPECT_TRUE(log.Contains("UI atlas UI/no_such_atlas.json: file not found"));
}

// Only the image is copied, so the folder holds a file with the right stem and the wrong
// extension. A lookup that ignored extensions would hand the PNG bytes to the JSON parser.
TEST(UiAtlas, AMissingIndexIsNotReadFromTheImageBesideIt) {
    TempFolder folder;
    fs::create_directories(folder.Path() / "UI");
    fs::copy_file(kSource / "assets/UI/atlas.png", folder.Path() / "UI/atlas.png");
    engine::Resources resources(folder.Path());
    engine::LogCapture log;
    EXPECT_EQ(Atlas::Load(resources, "UI/atlas"), nullptr);
    EXPECT_TRUE(log.Contains("UI atlas UI/atlas.json: file not found")) << log.Lines().front().text;
    // This message would mean that the image had been read as the index, which hides the real
    // cause, a missing file.
    EXPECT_FALSE(log.Contains("not a JSON object"));
}

// "bleed" tells the drawer to colour the edges of an image saved without them (the browser's palette
// copy); an index without it, as the atlas tool writes, needs none.
TEST(UiAtlas, ReadsTheBleedTheImageNeeds) {
    // 0 and 16 are the two ends of the accepted range; a missing "bleed" must read the same as an
    // explicit 0.
    const struct {
        const char* json;
        int bleed;
    } cases[] = {
        {R"({"image": "a.png", "width": 8, "height": 8, "sprites": []})", 0},
        {R"({"image": "a.png", "width": 8, "height": 8, "bleed": 0, "sprites": []})", 0},
        {R"({"image": "a.png", "width": 8, "height": 8, "bleed": 2, "sprites": []})", 2},
        {R"({"image": "a.png", "width": 8, "height": 8, "bleed": 16, "sprites": []})", 16},
    };
    for (const auto& c : cases) {
        std::string error;
        auto atlas = Atlas::Parse(c.json, "UI/a.json", error);
        // Stops the test on failure, because the next line dereferences the result.
        ASSERT_TRUE(atlas) << c.json << ": " << error;
        EXPECT_EQ(atlas->bleed(), c.bleed) << c.json;
    }
}

// A widget whose sprite is not in the atlas draws nothing; the name is logged the first time only.
TEST(UiAtlas, ASpriteMissingWhenDrawnIsLoggedOncePerName) {
    std::string error;
    auto atlas = Atlas::Parse(R"({"image": "a.png", "width": 8, "height": 8,
                                  "sprites": [{"name": "dot", "rect": [0, 0, 2, 2]}]})",
                              "UI/a.json", error);
    ASSERT_TRUE(atlas) << error;
    // Capturing starts after Parse, so the line count below covers the lookups alone.
    engine::LogCapture log;
    EXPECT_NE(atlas->FindToDraw("dot"), nullptr);
    EXPECT_EQ(atlas->FindToDraw("panel_round"), nullptr);
    EXPECT_EQ(atlas->FindToDraw("panel_round"), nullptr);
    EXPECT_EQ(atlas->FindToDraw("ribbon"), nullptr);
    // Four lookups with three misses under two names give two lines: the found "dot" logs nothing
    // and the second "panel_round" is silent. The assertion is fatal because the lines are indexed
    // next.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].text.find("no sprite 'panel_round'"), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[1].text.find("no sprite 'ribbon'"), std::string::npos);
}

// GoogleTest builds a new fixture object for each test, so no test sees an atlas that another one
// has used.
class CommittedAtlas : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources resources(kSource / "assets");
        atlas = Atlas::Load(resources, "UI/atlas");
        // A fatal failure in SetUp keeps the test body from running, which is why the tests below
        // use the atlas without checking it for null.
        ASSERT_NE(atlas, nullptr);
    }
    // Outlives the Resources object that loaded it, which is a local of SetUp.
    std::shared_ptr<const Atlas> atlas;
};

// The fixed names are kept by hand and the numbered families are built in loops. Nothing here
// reads the screens, so a sprite that a screen starts to use has to be added to this list to be
// covered.
std::vector<std::string> NamesTheScreensUse() {
    std::vector<std::string> names = {
        // the gallery cells, their text backgrounds and pedestals
        "xuanQiu_bg_01", "xuanQiu_bg_02", "xuanQiu_bg_03", "xuanQiu_btn_01", "xuanQiu_btn_02", "diZuoi01",
        "diZuoi02",
        // the HUD's sound button, on and off
        "shengYin_01", "shengYin_02",
        // the daily bonus tiles: to come, today, collected
        "beijing0", "beijing1", "beijing2",
        // the toolkit's own
        "white", "dot", "glow", "tip_circle", "tip_ring", "ring_countdown", "level_badge", "hand",
        "guide_arrow", "panel", "panel_dark", "tile", "toast_bg", "ribbon", "progress_bg", "progress_fill",
        "btn_disabled", "btn_circle_normal", "btn_circle_pressed", "btn_circle_disabled", "icon_ball",
        "icon_play", "icon_next", "icon_restart", "icon_video", "icon_close", "icon_back", "icon_check",
        "icon_star", "icon_star_empty", "icon_lock", "icon_coin", "icon_crown", "icon_gift"};
    // Three colours in two states give six names, from btn_yellow_normal to btn_green_pressed. The
    // disabled look is a single sprite, btn_disabled, shared by the colours and listed above.
    for (const char* colour : {"yellow", "blue", "green"}) {
        names.push_back(std::string("btn_") + colour + "_normal");
        names.push_back(std::string("btn_") + colour + "_pressed");
    }
    for (int day = 1; day <= 7; ++day) names.push_back("jinbi" + std::to_string(day));  // coins per day
    for (int skin = 1; skin <= 47; ++skin) {
        char name[32];
        // The number is padded to two digits, so skin 7 gives ball_icon_07 and not ball_icon_7.
        std::snprintf(name, sizeof name, "ball_icon_%02d", skin);
        names.push_back(name);
    }
    return names;
}

TEST_F(CommittedAtlas, HoldsEverySpriteTheScreensName) {
    // A non-fatal check in the loop reports all the missing names in one run.
    for (const std::string& name : NamesTheScreensUse()) EXPECT_NE(atlas->Find(name), nullptr) << name;
    EXPECT_EQ(atlas->pixelsPerUnit(), 2.0f);
}

// Every icon the skin table names, when the table is there.
TEST_F(CommittedAtlas, HoldsTheIconOfEverySkin) {
    std::ifstream table(kSource / "assets/Data/Skin.csv");
    // Skipping shows up in the test report, while a plain return would look like a pass.
    if (!table) GTEST_SKIP() << "no skin table in assets/Data";
    std::string line;
    int icons = 0;
    while (std::getline(table, line)) {
        // Rows are "*,id,condition,value,desc,icon,prefab"; desc may hold commas inside quotes.
        std::vector<std::string> cells;
        std::string cell;
        // Starts anew on each line, so an unbalanced quote spoils one row at most; a quoted cell
        // cannot run over a line break.
        bool quoted = false;
        for (char ch : line) {
            // Quotes switch the mode and are not kept. The row *,7,2,30,"a, b",ball_icon_07,x
            // splits into seven cells, with "a, b" as the fifth and the icon at index 5; without
            // the mode the inner comma would shift the icon to index 6.
            if (ch == '"') {
                quoted = !quoted;
            } else if (ch == ',' && !quoted) {
                cells.push_back(cell);
                cell.clear();
            } else {
                cell += ch;
            }
        }
        // The last cell has no comma after it, so the loop leaves it unsaved. A carriage return at
        // the end of the line would land in this cell and not in the icon's.
        cells.push_back(cell);
        // The size is tested first because the other conditions and the icon lookup index into the
        // cells. Rows without the "*" mark and the heading row, whose second cell is "id", hold no
        // skin.
        if (cells.size() < 7 || cells[0] != "*" || cells[1] == "id") continue;
        EXPECT_NE(atlas->Find(cells[5]), nullptr) << cells[5];
        ++icons;
    }
    // If every row were skipped, the loop would check nothing and the test would still pass; this
    // catches that.
    EXPECT_GT(icons, 0);
}

TEST_F(CommittedAtlas, SpritesLieInsideTheImageWithoutOverlapping) {
    const auto& sprites = atlas->sprites();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const auto& a = sprites[i];
        EXPECT_LE(a.x + a.width, atlas->width()) << a.name;
        EXPECT_LE(a.y + a.height, atlas->height()) << a.name;
        // Starting at i + 1 compares each pair once and never a sprite with itself.
        for (size_t j = i + 1; j < sprites.size(); ++j) {
            const auto& b = sprites[j];
            // Two rectangles are apart if one ends at or before the start of the other on either
            // axis. Touching is allowed: a sprite at x 0 with width 8 and one at x 8 give 8 <= 8.
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                               b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
    }
}

TEST_F(CommittedAtlas, ImageHasTheSizeTheIndexGives) {
    std::ifstream png(kSource / "assets/UI" / atlas->image(), std::ios::binary);
    ASSERT_TRUE(png);
    // A PNG opens with an 8-byte signature, then the IHDR chunk: a 4-byte length, the type at
    // offset 12, the width at 16 and the height at 20. 24 bytes reach just past the height.
    unsigned char header[24];
    ASSERT_TRUE(png.read(reinterpret_cast<char*>(header), sizeof header));
    // PNG stores numbers with the highest byte first: 0, 0, 4, 0 is 4 << 8 = 1024. The bytes must
    // be unsigned, or one of 128 and above would be sign-extended and spoil the other bits.
    auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header + 12), 4), "IHDR");
    EXPECT_EQ(be32(16), atlas->width());
    EXPECT_EQ(be32(20), atlas->height());
}

// Runs the generator's check against a folder; its exit code and what it printed. The log is named
// after the process too, so test runs of two trees on one machine do not read each other's.
int RunCheck(const fs::path& folder, std::string& output) {
    const fs::path log = fs::temp_directory_path() / ("ui_atlas_check_" + folder.filename().string() + "_" +
                                                      std::to_string(::getpid()) + ".txt");
    // The paths are quoted so that spaces do not split them. "2>&1" has to follow the file
    // redirection; placed before it, error text would miss the log.
    const std::string command = "python3 \"" + (kSource / "tools/atlas/generate.py").string() +
                                "\" --check --out \"" + folder.string() + "\" > \"" + log.string() +
                                "\" 2>&1";
    // On POSIX this is a wait status and not the bare exit code: exit code 1 usually arrives as
    // 256. Callers should compare it with 0 only.
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    // Replaces the old contents, so a string used for two runs holds the text of the last one.
    output = text.str();
    fs::remove(log);
    return status;
}

TEST(UiAtlasGenerator, CommittedAtlasMatchesTheGenerator) {
    std::string output;
    EXPECT_EQ(RunCheck(kSource / "assets/UI", output), 0) << output;
    // The exit status alone could be 0 without any comparison; the printed line shows that the
    // sprites were looked at.
    EXPECT_NE(output.find("sprites match"), std::string::npos) << output;
}

// Works in two stages. First both files are damaged and the index must be reported; then the index
// is restored, so the cut image is the only thing left to fail on.
TEST(UiAtlasGenerator, CheckFailsOnAChangedIndexOrABrokenImage) {
    const fs::path dir = fs::temp_directory_path() / ("ui_atlas_damaged_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Overwriting lets the copy succeed when an earlier run with the same process id left its
    // folder behind.
    fs::copy_file(kSource / "assets/UI/atlas.json", dir / "atlas.json", fs::copy_options::overwrite_existing);
    {
        // A trailing space leaves the JSON values as they were, so the check has to notice a
        // change in the text itself. The unnamed stream closes at the end of the statement, which
        // puts the space on disk before the generator runs.
        std::ofstream(dir / "atlas.json", std::ios::app) << " ";
        std::ifstream in(kSource / "assets/UI/atlas.png", std::ios::binary);
        std::string head(2000, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        std::ofstream(dir / "atlas.png", std::ios::binary) << head;  // cut short
    }
    std::string output;
    EXPECT_NE(RunCheck(dir, output), 0);
    EXPECT_NE(output.find("atlas.json differs"), std::string::npos) << output;

    fs::copy_file(kSource / "assets/UI/atlas.json", dir / "atlas.json", fs::copy_options::overwrite_existing);
    EXPECT_NE(RunCheck(dir, output), 0);
    EXPECT_NE(output.find("cannot read it"), std::string::npos) << output;
    // The checks above are non-fatal, so the folder is removed even when one of them fails.
    fs::remove_all(dir);
}

}  // namespace
