// The font check: the shipped font passes, and a font cut short or damaged in its tables is refused with
// the reason before the rasteriser reads a byte of it; whatever passes draws its glyphs (these tests run
// under the sanitizers too, where a read outside the file would stop them).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/FontCheck.h"

using namespace engine;

namespace {

using Bytes = std::vector<unsigned char>;

Bytes ShippedFont() {
    std::ifstream in(std::filesystem::path(RINGFALL_SOURCE_DIR) / "assets/fonts/ringfall-ui.ttf",
                     std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

uint32_t U16(const Bytes& b, size_t at) {
    return uint32_t{b[at]} << 8 | b[at + 1];
}
uint32_t U32(const Bytes& b, size_t at) {
    return U16(b, at) << 16 | U16(b, at + 2);
}
void Put16(Bytes& b, size_t at, uint32_t value) {
    b[at] = static_cast<unsigned char>(value >> 8);
    b[at + 1] = static_cast<unsigned char>(value);
}

// Where the table `tag` starts in the font.
size_t TableAt(const Bytes& font, const char* tag) {
    for (size_t i = 0; i < U16(font, 4); ++i) {
        if (std::memcmp(&font[12 + 16 * i], tag, 4) == 0) return U32(font, 12 + 16 * i + 8);
    }
    ADD_FAILURE() << "no table " << tag;
    return 0;
}

// Where the outline of the first glyph that has one starts (the short loca form, as the shipped font has).
size_t FirstOutlineAt(const Bytes& font) {
    const size_t loca = TableAt(font, "loca"), glyf = TableAt(font, "glyf");
    for (size_t g = 0;; ++g) {
        if (U16(font, loca + 2 * g) != U16(font, loca + 2 * g + 2)) return glyf + 2 * U16(font, loca + 2 * g);
    }
}

// Loads the bytes as a font; when they load, draws a few glyphs, which must not take the rasteriser out of
// the bytes. The reason when refused, "" when loaded.
std::string LoadAndDraw(Bytes bytes, std::u32string_view characters = U"Ag7关大") {
    std::string error;
    std::unique_ptr<Font> font = Font::FromMemory(std::move(bytes), &error);
    if (!font) return error;
    for (char32_t c : characters) {
        font->GetGlyph(c);
        font->Kerning(U'A', c);
    }
    return "";
}

TEST(FontCheck, TheShippedFontPassesAndDrawsEveryCharacter) {
    const Bytes font = ShippedFont();
    ASSERT_GT(font.size(), 10000u);
    EXPECT_EQ(CheckFont(font), "");
    EXPECT_EQ(LoadAndDraw(font), "");
}

TEST(FontCheck, DamagedTablesAreRefusedWithTheReason) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        const char* reason;
    };
    const Case cases[] = {
        {"cut short", [](Bytes& f) { f.resize(1382); }, "runs past the end of the file (1382 bytes)"},
        {"only the header", [](Bytes& f) { f.resize(20); },
         "the table directory runs past the end of the file"},
        {"no font at all", [](Bytes& f) { std::memcpy(f.data(), "wOFF", 4); }, "not a TrueType font"},
        {"no height", [](Bytes& f) { Put16(f, TableAt(f, "hhea") + 6, U16(f, TableAt(f, "hhea") + 4)); },
         "the font's height (ascent minus descent) is 0 units"},
        {"no metrics", [](Bytes& f) { Put16(f, TableAt(f, "hhea") + 34, 0); },
         "table hhea has no glyph metrics"},
        {"more glyphs than metrics", [](Bytes& f) { Put16(f, TableAt(f, "maxp") + 4, 60000); }, "table hmtx"},
        {"an unknown index format", [](Bytes& f) { Put16(f, TableAt(f, "head") + 50, 2); },
         "unknown glyph index format 2"},
        {"glyphs out of order",
         [](Bytes& f) { Put16(f, TableAt(f, "loca") + 4, U16(f, TableAt(f, "loca") + 8) + 1); },
         "starts before the glyph ahead of it ends"},
        {"a glyph past its table",
         [](Bytes& f) { Put16(f, TableAt(f, "loca") + 2 * U16(f, TableAt(f, "maxp") + 4), 0xFFFF); },
         "lies past the end of table glyf"},
        {"a huge glyph box", [](Bytes& f) { Put16(f, FirstOutlineAt(f) + 6, 0x7FFF); }, "has a box of"},
        {"contours out of order",
         [](Bytes& f) {
             const size_t g = FirstOutlineAt(f);
             Put16(f, g, 2);
             Put16(f, g + 10, 5);
             Put16(f, g + 12, 5);
         },
         "has contours out of order"},
        {"too many points",
         [](Bytes& f) { Put16(f, FirstOutlineAt(f), 1), Put16(f, FirstOutlineAt(f) + 10, 0xFFF0); },
         "has 65521 points"},
        {"a compound glyph made of itself",
         [](Bytes& f) {
             const size_t g = FirstOutlineAt(f);
             Put16(f, g, 0xFFFF);  // -1 contours: compound
             Put16(f, g + 10, 2);  // one part, placed by offsets
             const size_t loca = TableAt(f, "loca");
             uint32_t glyph = 0;
             while (TableAt(f, "glyf") + 2 * U16(f, loca + 2 * glyph) != g) ++glyph;
             Put16(f, g + 12, glyph);
         },
         "is made of itself, or nests too deep"},
        {"a character map of an unread format",
         [](Bytes& f) {
             const size_t cmap = TableAt(f, "cmap");
             for (size_t i = 0; i < U16(f, cmap + 2); ++i) Put16(f, cmap + U32(f, cmap + 4 + 8 * i + 4), 2);
         },
         "character maps of format 2 are not read"},
        {"a character map past its table",
         [](Bytes& f) {
             const size_t cmap = TableAt(f, "cmap");
             for (size_t i = 0; i < U16(f, cmap + 2); ++i) f[cmap + 4 + 8 * i + 4] = 0x40;
         },
         "the character map runs past the end of its table"},
    };
    for (const Case& c : cases) {
        Bytes font = ShippedFont();
        c.damage(font);
        const std::string reason = LoadAndDraw(font);
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
        EXPECT_NE(reason.find("not a usable TrueType font: "), std::string::npos) << c.what << ": " << reason;
    }
}

TEST(FontCheck, ANamedFileThatIsRefusedIsNamed) {
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "ringfall-cut-font.ttf";
    Bytes font = ShippedFont();
    font.resize(1382);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(font.data()), 1382);
    std::string error;
    EXPECT_EQ(Font::FromFile(file, &error), nullptr);
    EXPECT_EQ(error.rfind(file.string() + ": not a usable TrueType font: table ", 0), 0u) << error;
    std::filesystem::remove(file);
}

// Cuts at every length up to 2 KiB and every 7 bytes after it, and every byte of the tables before the
// outlines turned over: each is refused, or loads and draws.
TEST(FontCheck, EveryCutAndEveryTurnedHeaderByteIsRefusedOrDrawn) {
    const Bytes shipped = ShippedFont();
    engine::LogCapture quiet;  // missing glyphs in a damaged map are reported, and that is all
    int loaded = 0;
    for (size_t length = 0; length < shipped.size(); length += length < 2048 ? 1 : 7) {
        Bytes cut(shipped.begin(), shipped.begin() + static_cast<std::ptrdiff_t>(length));
        if (CheckFont(cut).empty()) ++loaded, LoadAndDraw(cut);
    }
    EXPECT_LE(loaded, 3) << "only cuts into the padding at the very end leave every table whole";
    for (size_t at = 0; at < TableAt(shipped, "glyf"); ++at) {
        Bytes turned = shipped;
        turned[at] ^= 0xFF;
        LoadAndDraw(turned, U"A关");
    }
}

}  // namespace
