// The browser's copy of the assets (tools/webassets/pack.py): JSON with the same values in fewer bytes,
// the atlas image as a palette image whose index asks for its edges to be coloured again, and that read
// and bled it looks like the drawing; notes left out, a damaged file refused without harm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "engine/render/ImageBleed.h"
#include "tests/engine/settings_temp_folder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Root of the source tree, from which the pack script and the committed atlas are reached.
const fs::path kSource = RINGFALL_SOURCE_DIR;

std::string ReadFile(const fs::path& file) {
    // Binary mode keeps line ends as they are, which the exact comparisons rely on. A file that
    // can't be opened reads as an empty string, so a missing output shows up in the check that
    // follows.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // An existing file is replaced. The stream is a temporary that closes at the end of the
    // statement, so the text is written out before the packer starts as another process.
    std::ofstream(file, std::ios::binary) << text;
}

// Runs the pack script and waits for it. The result is the raw status of std::system, to be
// compared with 0 and not read as an exit code. Both output streams go to a log beside the target
// folder, so it is not mixed with the packed files; the folder above `to` must already exist.
int Pack(const fs::path& from, const fs::path& to, std::string& output) {
    const fs::path log = to.parent_path() / "pack.log";
    const std::string command = "python3 \"" + (kSource / "tools/webassets/pack.py").string() + "\" \"" +
                                from.string() + "\" \"" + to.string() + "\" > \"" + log.string() + "\" 2>&1";
    const int status = std::system(command.c_str());
    output = ReadFile(log);
    return status;
}

// A 48 x 48 sprite: a disc with a soft edge whose colour runs from orange to blue, on see-through
// pixels coloured by two passes of bleeding, as the atlas tool saves its sprites.
engine::Image DrawnSprite() {
    engine::Image image;
    image.width = image.height = 48;
    image.rgba.assign(48 * 48 * 4, 0);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            // The centre 23.5 lies midway between pixels 0 and 47, which makes the disc symmetric.
            const double d = std::hypot(x - 23.5, y - 23.5);
            // Opaque up to a distance of 17 and clear from 18 on, with a ramp between: at 17.5 the
            // alpha is 0.5.
            const double alpha = std::clamp(18.0 - d, 0.0, 1.0);
            if (alpha <= 0.0) continue;
            uint8_t* p = &image.rgba[(static_cast<size_t>(y) * 48 + x) * 4];
            // The ramps stay within a byte over the whole image: at row 47 red is 62 and blue 208,
            // and at column 47 green is 187.
            p[0] = static_cast<uint8_t>(250 - 4 * y), p[1] = static_cast<uint8_t>(140 + x),
            p[2] = static_cast<uint8_t>(20 + 4 * y);
            p[3] = static_cast<uint8_t>(std::lround(alpha * 255.0));
        }
    }
    // The pass count is the "bleed" value the packed index is expected to hold, so the two have to
    // change together.
    engine::BleedIntoClear(image, 2);
    return image;
}

TEST(WebAssetPack, KeepsTheValuesTheGameReadsInFewerBytes) {
    TempFolder folder;
    const fs::path in = folder.Path() / "assets", out = folder.Path() / "web-assets";
    // The odd spacing, the escaped letter, the double space inside a text, the null and the long
    // numbers are things a careless rewrite could alter or drop.
    const std::string prefab = R"({
  "name": "piece",
  "numbers": [1, 1.0, 0.1, -2.5e-7, 12345678901234, 0.30000001192092896],
  "text": "caf\u00e9 \"quoted\"  spaced",
  "children": [{"name": "child", "active": false, "nothing": null}]
}
)";
    WriteFile(in / "Platforms/piece.json", prefab);
    WriteFile(in / "fonts/README.md", "notes for people\n");
    WriteFile(in / "fonts/LICENSE.txt", "the licence\n");
    WriteFile(in / "Data/table.csv", "ID,Name\n1,one\n");
    fs::create_directories(in / "UI");
    // The image is written before its index, so the folder had to be made by hand; WriteFile would
    // have made it.
    ASSERT_TRUE(engine::WritePng(DrawnSprite(), in / "UI/atlas.png"));
    const std::string index = R"({"image": "atlas.png", "width": 48, "height": 48, "pixelsPerUnit": 2,
 "sprites": [{"name": "disc", "rect": [0, 0, 48, 48]}]})";
    WriteFile(in / "UI/atlas.json", index);

    std::string output;
    ASSERT_EQ(Pack(in, out, output), 0) << output;

    const std::string packed = ReadFile(out / "Platforms/piece.json");
    // Parsed values are compared, so spacing and escapes may differ. The library compares numbers
    // by value, which means 1 in place of 1.0 passes as well.
    EXPECT_EQ(json::parse(packed), json::parse(prefab));
    EXPECT_LT(packed.size(), prefab.size() - 30);
    EXPECT_EQ(packed.find('\n'), std::string::npos);
    EXPECT_EQ(ReadFile(out / "fonts/LICENSE.txt"), "the licence\n");
    EXPECT_EQ(ReadFile(out / "Data/table.csv"), "ID,Name\n1,one\n");
    EXPECT_FALSE(fs::exists(out / "fonts/README.md"));

    json packedIndex = json::parse(ReadFile(out / "UI/atlas.json"));
    // The packer adds this key itself, as the index above has none. It is then erased so that the
    // rest can be compared with the original.
    EXPECT_EQ(packedIndex["bleed"], 2);
    packedIndex.erase("bleed");
    EXPECT_EQ(packedIndex, json::parse(index));
}

TEST(WebAssetPack, TheAtlasReadAndBledLooksLikeTheDrawing) {
    TempFolder folder;
    const fs::path in = folder.Path() / "assets", out = folder.Path() / "web-assets";
    const engine::Image sprite = DrawnSprite();
    fs::create_directories(in / "UI");
    ASSERT_TRUE(engine::WritePng(sprite, in / "UI/atlas.png"));
    WriteFile(in / "UI/atlas.json", R"({"image": "atlas.png", "width": 48, "height": 48, "sprites": []})");
    std::string output;
    ASSERT_EQ(Pack(in, out, output), 0) << output;

    std::optional<engine::Image> read = engine::ReadPng(out / "UI/atlas.png");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->width, 48);
    ASSERT_EQ(read->height, 48);
    // The image is bled again before comparing, as the index asks of a reader, because the colours
    // under see-through pixels are part of the comparison.
    engine::BleedIntoClear(*read, 2);
    int visible = 0, edge = 0;
    double error = 0.0;
    for (size_t k = 0; k < sprite.rgba.size(); k += 4) {
        const uint8_t* want = &sprite.rgba[k];
        const uint8_t* have = &read->rgba[k];
        EXPECT_LE(std::abs(have[3] - want[3]), 8) << "alpha at pixel " << k / 4;
        // Clear pixels that the bleeding never reached are still all zero in the drawing. Their
        // colour is never seen, so the packed image may hold anything there.
        const bool colourMatters = want[3] > 0 || want[0] || want[1] || want[2];  // shown, or filtered in
        if (!colourMatters) continue;
        (want[3] > 0 ? visible : edge) += 1;
        for (int c = 0; c < 3; ++c) {
            // A single channel may be off by a fair amount, since a palette has to merge colours;
            // the mean checked at the end is held much tighter, so such misses must stay rare.
            EXPECT_LE(std::abs(have[c] - want[c]), 40) << "channel " << c << " at pixel " << k / 4;
            error += std::abs(have[c] - want[c]);
        }
    }
    // A disc of radius 18 covers about 1018 pixels. These floors keep the mean from being taken
    // over a blank or unbled drawing, which would prove nothing.
    EXPECT_GT(visible, 900);
    EXPECT_GT(edge, 100) << "see-through pixels around the disc carry its colour";
    EXPECT_LT(error / (3.0 * (visible + edge)), 4.0) << "mean error per channel";
}

// A sliced sprite is stretched on screen, which would show dithering as a pattern. The top shelf of the
// committed atlas (its panels and the first balls, too many colours for one palette) is packed: every row
// of a sliced sprite's middle that has one colour in the drawing still has one colour.
TEST(WebAssetPack, SlicedSpritesKeepTheirFlatRows) {
    std::optional<engine::Image> full = engine::ReadPng(kSource / "assets/UI/atlas.png");
    ASSERT_TRUE(full);
    engine::Image shelf;
    shelf.width = full->width;
    // Rows are stored from the top, so the shelf is simply the first 260 rows of bytes. The
    // committed atlas has to be at least that tall for the copy below.
    shelf.height = 260;
    shelf.rgba.assign(full->rgba.begin(),
                      full->rgba.begin() + static_cast<long>(shelf.width) * shelf.height * 4);
    json index = json::parse(ReadFile(kSource / "assets/UI/atlas.json"));
    json sprites = json::array();
    // Keeps sprites that end at least two rows above the cut: y 200 with height 58 gives 260 and
    // stays, height 59 is dropped. Without this the index would name areas outside the cut image.
    for (const json& sprite : index["sprites"])
        if (sprite["rect"][1].get<int>() + sprite["rect"][3].get<int>() + 2 <= shelf.height)
            sprites.push_back(sprite);
    index["height"] = shelf.height;
    index["sprites"] = sprites;

    TempFolder folder;
    const fs::path in = folder.Path() / "assets", out = folder.Path() / "web-assets";
    fs::create_directories(in / "UI");
    ASSERT_TRUE(engine::WritePng(shelf, in / "UI/atlas.png"));
    WriteFile(in / "UI/atlas.json", index.dump());
    std::string output;
    ASSERT_EQ(Pack(in, out, output), 0) << output;
    std::optional<engine::Image> read = engine::ReadPng(out / "UI/atlas.png");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->width, shelf.width);

    // True when the pixels from `from` up to but not including `to` are all alike. Each is
    // compared with its left neighbour in all four bytes, alpha included, which is why the loop
    // starts one pixel in.
    auto flat = [](const engine::Image& image, int y, int from, int to) {
        for (int x = from + 1; x < to; ++x) {
            const size_t k = (static_cast<size_t>(y) * image.width + x) * 4;
            if (!std::equal(&image.rgba[k], &image.rgba[k + 4], &image.rgba[k - 4])) return false;
        }
        return true;
    };
    int sliced = 0, flatRows = 0;
    for (const json& sprite : sprites) {
        if (!sprite.contains("border")) continue;
        ++sliced;
        const int x = sprite["rect"][0], y = sprite["rect"][1], w = sprite["rect"][2], h = sprite["rect"][3];
        // The border is stored as left, bottom, right, top.
        const int left = sprite["border"][0], bottom = sprite["border"][1], right = sprite["border"][2],
                  top = sprite["border"][3];
        // Rows count downwards, so the top border is skipped at the start and the bottom one at
        // the end. With y 10, height 40, top 6 and bottom 8, rows 16 to 41 are looked at.
        for (int row = y + top; row < y + h - bottom; ++row) {
            // A row with several colours in the drawing has nothing to keep flat, so it is skipped
            // and not counted.
            if (!flat(shelf, row, x + left, x + w - right)) continue;
            ++flatRows;
            EXPECT_TRUE(flat(*read, row, x + left, x + w - right))
                << sprite["name"] << ": row " << row << " is dithered";
        }
    }
    // These floors make sure something was really compared; an atlas whose shelf lost its sliced
    // sprites would otherwise pass without a single check.
    EXPECT_GE(sliced, 3);
    EXPECT_GT(flatRows, 100);
}

TEST(WebAssetPack, ADamagedJsonFileIsNamedAndTheLastPackStays) {
    TempFolder folder;
    const fs::path in = folder.Path() / "assets", out = folder.Path() / "web-assets";
    WriteFile(in / "Ball/ball.json", R"({"name": "ball"})");
    std::string output;
    ASSERT_EQ(Pack(in, out, output), 0) << output;
    // The object is never closed, so the file no longer parses.
    WriteFile(in / "Ball/ball.json", R"({"name": "ball",)");
    EXPECT_NE(Pack(in, out, output), 0);
    EXPECT_NE(output.find("ball.json"), std::string::npos) << output;
    // The output of the first run must survive the failed one, so the packer may not empty or
    // overwrite this file before it has found the bad input.
    EXPECT_EQ(ReadFile(out / "Ball/ball.json"), R"({"name":"ball"})");
}

}  // namespace
