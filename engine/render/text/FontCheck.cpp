/*
 * Walks the raw bytes of a font and proves that the reads the rasteriser will make stay inside
 * their tables, so a damaged file is refused with a reason. Run chains the checks in order of
 * need: the directory yields table regions, the header tables yield counts and formats, and these
 * size the checks of metrics, outlines, character map and kerning. Positions are 64-bit offsets
 * from the start of the file, and bytes are read only after a bounds test. The first failure is
 * kept as the message and ends the chain; an empty message means the font passed.
 */
#include "engine/render/text/FontCheck.h"

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

namespace engine {
namespace {

// Bytes from `begin` up to `end` of the font, within which a table's reads must stay.
struct Region {
    // `end` is one past the last byte. A begin of 0 stands for a table that is absent, which works
    // because no table can start where the file's own header lies.
    uint64_t begin = 0;
    uint64_t end = 0;
};

// A glyph's outline as the rasteriser will see it: its point count (a compound glyph's parts included)
// and the box of its points.
struct Outline {
    // Stays 0 for an empty glyph, which a compound glyph then skips.
    int points = 0;
    // False until the first point, so that point sets all four sides instead of being compared
    // with the zeros: a lone point (5, 7) gives a box from (5, 7) to (5, 7), not one stretched to
    // the origin.
    bool boxed = false;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;

    void Add(int x, int y) {
        if (!boxed || x < minX) minX = x;
        if (!boxed || x > maxX) maxX = x;
        if (!boxed || y < minY) minY = y;
        if (!boxed || y > maxY) maxY = y;
        boxed = true;
    }
};

// Bounds the recursion between CheckGlyph and CheckCompoundGlyph; the glyph the walk starts from
// is at depth 0.
constexpr int kMaxCompoundDepth = 8;
// Size of the header ahead of the table directory, and so also the least a file must hold.
constexpr uint64_t kDirectoryStart = 12;

std::string Tag(const char* tag) {
    return std::string(tag, 4);
}

class FontChecker {
public:
    explicit FontChecker(std::span<const unsigned char> data) : data_(data) {}

    // The order matters: glyphCount_ from maxp is needed by hmtx and loca, glyphStart_ from loca
    // by the glyph checks, and fontHeight_ from hhea by the glyph boxes. Each && stops the chain
    // at the first failure, so no check runs on values an earlier one did not accept.
    std::string Run() {
        (void)(FindFont() && CheckTables() && CheckHead() && CheckHhea() && CheckMaxp() && CheckHmtx() &&
               CheckLoca() && CheckGlyphs() && CheckCmap() && CheckKern() && CheckGpos());
        return error_;
    }

private:
    // Returns false so that a check can record its reason and give up in one statement. Only the
    // first reason is kept.
    bool Fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return false;
    }
    // Compares the count with the room left instead of adding it to `at`, so the test cannot
    // overflow. In a region from 100 to 110, two bytes at 108 fit, three do not, and zero bytes at
    // 110 do.
    bool Inside(const Region& r, uint64_t at, uint64_t count) const {
        return at >= r.begin && at <= r.end && count <= r.end - at;
    }
    // These readers do no bounds check of their own; the caller must have tested the range first.
    // Numbers are stored high byte first, so the bytes 1 and 2 read as 1 * 256 + 2 = 258.
    uint32_t Byte(uint64_t at) const { return data_[at]; }
    uint32_t U16At(uint64_t at) const { return Byte(at) << 8 | Byte(at + 1); }
    // The cast brings back the sign: 0xFFFE reads as -2, not 65534.
    int32_t S16At(uint64_t at) const { return static_cast<int16_t>(U16At(at)); }
    uint32_t U32At(uint64_t at) const { return U16At(at) << 16 | U16At(at + 2); }

    // The number at `at` when it lies in `r`; otherwise a failure saying what was being read.
    bool U16(const Region& r, uint64_t at, uint32_t& out, const std::string& what) {
        if (!Inside(r, at, 2)) return Fail(what + " runs past the end of its table");
        out = U16At(at);
        return true;
    }
    bool U32(const Region& r, uint64_t at, uint32_t& out, const std::string& what) {
        if (!Inside(r, at, 4)) return Fail(what + " runs past the end of its table");
        out = U32At(at);
        return true;
    }
    bool Need(const Region& r, uint64_t at, uint64_t count, const std::string& what) {
        return Inside(r, at, count) || Fail(what + " runs past the end of its table");
    }

    bool FindFont();
    bool CheckTables();
    bool FindTable(const char* tag, Region& out, bool required);
    bool CheckHead();
    bool CheckHhea();
    bool CheckMaxp();
    bool CheckHmtx();
    bool CheckLoca();
    bool CheckGlyphs();
    bool CheckGlyph(uint32_t glyph, int depth);
    bool CheckSimpleGlyph(uint32_t glyph, const Region& r, int contours, Outline& outline);
    bool CheckCompoundGlyph(uint32_t glyph, const Region& r, int depth, Outline& outline);
    bool CheckCmap();
    bool CheckCmapFormat4(const Region& r, uint64_t sub);
    bool CheckKern();
    bool CheckGpos();
    bool CheckPairAdjustment(uint64_t table);
    bool CheckCoverage(uint64_t coverage, int64_t& maxIndex);
    bool CheckClassDef(uint64_t classDef);

    std::span<const unsigned char> data_;
    Region file_{0, 0};
    // Where the font's header lies: 0 for a plain font, further in for a collection. Table offsets
    // still count from the start of the file.
    uint64_t fontStart_ = 0;
    Region head_, hhea_, maxp_, hmtx_, loca_, glyf_, cmap_, kern_, gpos_;
    uint32_t locFormat_ = 0;
    // How many glyphs have a full four-byte entry in hmtx; the rest have two bytes each.
    uint32_t longMetrics_ = 0;
    // Ascent minus descent in font units, the yardstick for how large a glyph's box may be.
    int fontHeight_ = 0;
    uint32_t glyphCount_ = 0;
    std::vector<uint64_t> glyphStart_;  // numGlyphs + 1 offsets into the file
    std::vector<int> state_;            // per glyph: 0 not seen, 1 being checked, 2 checked
    // An entry holds the glyph's real outline only once its state_ is 2.
    std::vector<Outline> outlines_;
    // File offsets of the pair adjustments already visited. Lookups may share a subtable, and each
    // needs checking only once.
    std::set<uint64_t> checkedSubtables_;
    std::string error_;
};

// Finds the header of the font to use and makes sure the whole table directory can be read, which
// FindTable and CheckTables then rely on without testing again.
bool FontChecker::FindFont() {
    file_ = {0, data_.size()};
    if (data_.size() < kDirectoryStart) return Fail("too short to be a font");
    const uint32_t version = U32At(0);
    if (version == 0x74746366) {  // "ttcf": a collection, whose first font is used
        // The first font's offset sits at byte 12, hence the 16 bytes. The font count is taken as
        // signed, so 0 and anything from 0x80000000 up are both refused.
        if (data_.size() < 16 || (U32At(4) != 0x00010000 && U32At(4) != 0x00020000) ||
            static_cast<int32_t>(U32At(8)) < 1)
            return Fail("a damaged font collection header");
        fontStart_ = U32At(12);
    } else if (version != 0x00010000 && version != 0x74727565 && version != 0x4F54544F &&
               version != 0x74797031 && version != 0x31000000) {
        return Fail("not a TrueType font");
    }
    if (!Inside(file_, fontStart_, kDirectoryStart))
        return Fail("the font's header lies past the end of the file");
    // Each directory entry takes 16 bytes, so a font with 20 tables needs 320 bytes after its
    // header.
    const uint64_t tables = U16At(fontStart_ + 4);
    if (!Inside(file_, fontStart_ + kDirectoryStart, 16 * tables))
        return Fail("the table directory runs past the end of the file");
    return true;
}

// Looks up a table by its four-letter tag and sets `out` to its region. A missing optional table
// still returns true, with an empty region; a missing required one fails.
bool FontChecker::FindTable(const char* tag, Region& out, bool required) {
    const uint64_t tables = U16At(fontStart_ + 4);
    for (uint64_t i = 0; i < tables; ++i) {
        const uint64_t entry = fontStart_ + kDirectoryStart + 16 * i;
        if (data_[entry] != static_cast<unsigned char>(tag[0]) ||
            data_[entry + 1] != static_cast<unsigned char>(tag[1]) ||
            data_[entry + 2] != static_cast<unsigned char>(tag[2]) ||
            data_[entry + 3] != static_cast<unsigned char>(tag[3]))
            continue;
        // The rasteriser takes the first entry of a tag, and an offset of 0 for none.
        const uint64_t offset = U32At(entry + 8), length = U32At(entry + 12);
        if (offset == 0) break;
        if (!Inside(file_, offset, length))
            return Fail("table " + Tag(tag) + " (" + std::to_string(length) + " bytes at " +
                        std::to_string(offset) + ") runs past the end of the file (" +
                        std::to_string(data_.size()) + " bytes)");
        out = {offset, offset + length};
        return true;
    }
    // Leaves begin at 0, which CheckKern and CheckGpos take to mean there is nothing to check.
    out = {};
    return !required ||
           Fail("no table " + Tag(tag) + (Tag(tag) == "glyf" ? " (only TrueType outlines are drawn)" : ""));
}

bool FontChecker::CheckTables() {
    // The rasteriser reads only some tables, but one that runs past the end shows a file cut short.
    const uint64_t tables = U16At(fontStart_ + 4);
    // Goes through the entire directory, including tables that no later check opens.
    for (uint64_t i = 0; i < tables; ++i) {
        const uint64_t entry = fontStart_ + kDirectoryStart + 16 * i;
        const uint64_t offset = U32At(entry + 8), length = U32At(entry + 12);
        if (offset != 0 && !Inside(file_, offset, length))
            return Fail("table " + std::string(reinterpret_cast<const char*>(&data_[entry]), 4) + " (" +
                        std::to_string(length) + " bytes at " + std::to_string(offset) +
                        ") runs past the end of the file (" + std::to_string(data_.size()) + " bytes)");
    }
    return FindTable("head", head_, true) && FindTable("hhea", hhea_, true) &&
           FindTable("maxp", maxp_, true) && FindTable("hmtx", hmtx_, true) &&
           FindTable("loca", loca_, true) && FindTable("glyf", glyf_, true) &&
           FindTable("cmap", cmap_, true) && FindTable("kern", kern_, false) &&
           FindTable("GPOS", gpos_, false);
}

bool FontChecker::CheckHead() {
    // This field picks the width of the loca entries: 0 for two bytes, 1 for four.
    if (!U16(head_, head_.begin + 50, locFormat_, "table head")) return false;
    return locFormat_ <= 1 ||
           Fail("table head names an unknown glyph index format " + std::to_string(locFormat_));
}

bool FontChecker::CheckHhea() {
    if (!Need(hhea_, hhea_.begin, 36, "table hhea")) return false;
    // Descent is normally negative, so subtracting it adds: 1900 and -500 give a height of 2400
    // units.
    fontHeight_ = S16At(hhea_.begin + 4) - S16At(hhea_.begin + 6);
    longMetrics_ = U16At(hhea_.begin + 34);
    // The size of a glyph in pixels comes from this height; a tiny or negative one makes huge glyphs.
    if (fontHeight_ < 16)
        return Fail("the font's height (ascent minus descent) is " + std::to_string(fontHeight_) + " units");
    return longMetrics_ >= 1 || Fail("table hhea has no glyph metrics");
}

bool FontChecker::CheckMaxp() {
    if (!U16(maxp_, maxp_.begin + 4, glyphCount_, "table maxp")) return false;
    return glyphCount_ >= 1 || Fail("the font has no glyphs");
}

// A full entry is an advance and a bearing, four bytes; glyphs past longMetrics_ store only a
// bearing. With 100 glyphs and 80 full entries the table needs 320 + 40 = 360 bytes. If
// longMetrics_ exceeds the glyph count, only the entries of real glyphs are asked for.
bool FontChecker::CheckHmtx() {
    const uint64_t longOnes = std::min(longMetrics_, glyphCount_);
    const uint64_t shortOnes = glyphCount_ > longMetrics_ ? glyphCount_ - longMetrics_ : 0;
    return Need(hmtx_, hmtx_.begin, 4 * longOnes + 2 * shortOnes, "table hmtx");
}

// Turns the table into file offsets. There is one entry more than there are glyphs, because glyph
// g ends where g + 1 starts and the last one needs an end too. Afterwards the offsets never
// decrease and never pass the end of glyf, so CheckGlyph can build a region from any two
// neighbours.
bool FontChecker::CheckLoca() {
    const uint64_t entry = locFormat_ == 0 ? 2 : 4;
    if (!Need(loca_, loca_.begin, entry * (glyphCount_ + 1), "table loca")) return false;
    glyphStart_.resize(glyphCount_ + 1);
    for (uint64_t g = 0; g <= glyphCount_; ++g) {
        const uint64_t at = loca_.begin + entry * g;
        // Two-byte entries hold half the offset: a stored 50 means byte 100.
        const uint64_t offset = entry == 2 ? 2 * uint64_t{U16At(at)} : U32At(at);
        // An offset equal to the table's size is allowed, since that is where the last glyph ends.
        if (offset > glyf_.end - glyf_.begin)
            return Fail("glyph " + std::to_string(g) + " lies past the end of table glyf");
        if (g > 0 && glyf_.begin + offset < glyphStart_[g - 1])
            return Fail("glyph " + std::to_string(g) + " starts before the glyph ahead of it ends");
        glyphStart_[g] = glyf_.begin + offset;
    }
    return true;
}

bool FontChecker::CheckGlyphs() {
    // Both vectors get their full size before the walk, because a compound glyph may reach ahead
    // to a higher index, and references into outlines_ must survive the recursion.
    state_.assign(glyphCount_, 0);
    outlines_.assign(glyphCount_, Outline{});
    for (uint32_t g = 0; g < glyphCount_; ++g) {
        if (!CheckGlyph(g, 0)) return false;
    }
    return true;
}

// Checks a glyph once and remembers its outline, so a part shared by many compound glyphs costs
// one visit. State 1 catches loops: if glyph 5 uses 7 and 7 uses 5, the second arrival at 5 finds
// it still being checked and fails.
bool FontChecker::CheckGlyph(uint32_t glyph, int depth) {
    if (state_[glyph] == 2) return true;
    const std::string name = "glyph " + std::to_string(glyph);
    if (state_[glyph] == 1 || depth > kMaxCompoundDepth)
        return Fail(name + " is made of itself, or nests too deep");
    state_[glyph] = 1;
    const Region r{glyphStart_[glyph], glyphStart_[glyph + 1]};
    Outline outline;
    // Two equal offsets mean a glyph without an outline, such as a space. It passes with zero
    // points.
    if (r.begin != r.end) {
        if (!Need(r, r.begin, 10, name)) return false;
        const int contours = S16At(r.begin);
        // Font scales the font's height to 40 pixels, so a box of four heights is at most 160
        // pixels a side before padding, well within its 1024-pixel atlas.
        const int x0 = S16At(r.begin + 2), y0 = S16At(r.begin + 4), x1 = S16At(r.begin + 6),
                  y1 = S16At(r.begin + 8);
        // The bitmap is sized from this box: it must be the right way round and no larger than a few lines.
        if (contours != 0 && (x1 < x0 || y1 < y0 || x1 - x0 > 4 * fontHeight_ || y1 - y0 > 4 * fontHeight_))
            return Fail(name + " has a box of " + std::to_string(x1 - x0) + " by " + std::to_string(y1 - y0) +
                        " units, for a font " + std::to_string(fontHeight_) + " units high");
        if (contours > 0 && !CheckSimpleGlyph(glyph, r, contours, outline)) return false;
        if (contours < 0 && !CheckCompoundGlyph(glyph, r, depth, outline)) return false;
    }
    // Kept for compound glyphs, which add up the points of their parts and move their boxes.
    outlines_[glyph] = outline;
    state_[glyph] = 2;
    return true;
}

// Follows the packed outline in its stored order: contour ends, instructions, flags, all x values,
// all y values. Their lengths depend on the data, so `at` moves along and is tested before each
// read.
bool FontChecker::CheckSimpleGlyph(uint32_t glyph, const Region& r, int contours, Outline& outline) {
    const std::string name = "glyph " + std::to_string(glyph);
    uint64_t at = r.begin + 10;
    // The extra two bytes are the length of the instructions, read further down without another
    // test.
    if (!Need(r, at, 2 * uint64_t(contours) + 2, name)) return false;
    int last = -1, lastStart = 0;
    for (int c = 0; c < contours; ++c) {
        // Each contour stores the index of its last point. The ends must rise, so every contour
        // has at least one point: ends 3 and 7 make 8 points, with the last contour starting at 4.
        const int end = static_cast<int>(U16At(at + 2 * uint64_t(c)));
        if (end <= last) return Fail(name + " has contours out of order");
        lastStart = last + 1;
        last = end;
    }
    const int points = last + 1;
    // Tested before the vectors below are sized from it.
    if (points > kMaxFontGlyphPoints) return Fail(name + " has " + std::to_string(points) + " points");
    at += 2 * uint64_t(contours);
    // This may carry `at` beyond the glyph; the first flag's Need catches that.
    at += 2 + U16At(at);  // the hinting instructions, which are not run
    std::vector<unsigned char> flags(static_cast<size_t>(points));
    unsigned repeat = 0;
    unsigned char flag = 0;
    for (int i = 0; i < points; ++i) {
        if (repeat == 0) {
            if (!Need(r, at, 1, name)) return false;
            flag = data_[at++];
            // Bit 8 says that a count follows of how many further points share this flag: a count
            // of 3 covers four points in all. A count reaching past the last point is cut off by
            // the loop.
            if (flag & 8) {
                if (!Need(r, at, 1, name)) return false;
                repeat = data_[at++];
            }
        } else {
            --repeat;
        }
        flags[static_cast<size_t>(i)] = flag;
    }
    // The rasteriser looks one point past a contour that starts off the curve; past the last point there is
    // none.
    if (lastStart == points - 1 && !(flags.back() & 1))
        return Fail(name + " ends with a lone off-curve point");
    std::vector<int> xs(static_cast<size_t>(points)), ys(static_cast<size_t>(points));
    // The y values start where the x values stop, so `at` carries over from one axis to the next.
    for (int axis = 0; axis < 2; ++axis) {
        const unsigned char shortBit = axis == 0 ? 2 : 4, sameBit = axis == 0 ? 16 : 32;
        std::vector<int>& out = axis == 0 ? xs : ys;
        int32_t value = 0;
        for (int i = 0; i < points; ++i) {
            const unsigned char f = flags[static_cast<size_t>(i)];
            // The second bit has two meanings. After a one-byte step it is the sign, so a byte of
            // 10 moves by +10 with it and -10 without. Otherwise it says the coordinate is
            // unchanged and takes no bytes, and only when it is clear does a signed two-byte step
            // follow.
            if (f & shortBit) {
                if (!Need(r, at, 1, name)) return false;
                const int32_t delta = data_[at++];
                value += (f & sameBit) ? delta : -delta;
            } else if (!(f & sameBit)) {
                if (!Need(r, at, 2, name)) return false;
                value += S16At(at);
                at += 2;
            }
            out[static_cast<size_t>(i)] =
                static_cast<int16_t>(value);  // kept as 16 bits, as the rasteriser does
        }
    }
    // Off-curve points are included. A quadratic curve stays within the hull of its control
    // points, so the box bounds the curve as well.
    for (int i = 0; i < points; ++i) outline.Add(xs[static_cast<size_t>(i)], ys[static_cast<size_t>(i)]);
    outline.points = points;
    return true;
}

// Reads the list of parts, each with a flag word, a glyph index, an offset and an optional scale,
// and builds the combined outline from the parts' own. Each record takes at least six bytes of the
// region, so a list that never ends runs into a failed Need.
bool FontChecker::CheckCompoundGlyph(uint32_t glyph, const Region& r, int depth, Outline& outline) {
    const std::string name = "glyph " + std::to_string(glyph);
    uint64_t at = r.begin + 10;
    int points = 0;
    for (bool more = true; more;) {
        if (!Need(r, at, 4, name)) return false;
        const uint32_t flags = U16At(at), part = U16At(at + 2);
        at += 4;
        if (!(flags & 2)) return Fail(name + " places a part by matching points, which is not drawn");
        // The first four numbers are the 2 by 2 matrix, here the identity, and the last two the
        // shift.
        float m[6] = {1, 0, 0, 1, 0, 0};
        // Bit 1 selects two-byte offsets; without it they are single signed bytes, from -128 to
        // 127.
        if (flags & 1) {
            if (!Need(r, at, 4, name)) return false;
            m[4] = static_cast<float>(S16At(at));
            m[5] = static_cast<float>(S16At(at + 2));
            at += 4;
        } else {
            if (!Need(r, at, 2, name)) return false;
            m[4] = static_cast<signed char>(data_[at]);
            m[5] = static_cast<signed char>(data_[at + 1]);
            at += 2;
        }
        // How many scale numbers follow. If more than one of these bits is set, the first in this
        // order wins.
        const int scales = (flags & 8) ? 1 : (flags & 64) ? 2 : (flags & 128) ? 4 : 0;
        if (!Need(r, at, 2 * uint64_t(scales), name)) return false;
        // Scales have 14 fraction bits, so 16384 reads as 1.0 and 8192 as 0.5. The lambda holds
        // `at` by reference, so `at` may move on only after the last scale has been read.
        auto scale = [&](int i) { return static_cast<float>(S16At(at + 2 * uint64_t(i))) / 16384.0f; };
        if (scales == 1) m[0] = m[3] = scale(0), m[1] = m[2] = 0;
        if (scales == 2) m[0] = scale(0), m[3] = scale(1), m[1] = m[2] = 0;
        if (scales == 4) m[0] = scale(0), m[1] = scale(1), m[2] = scale(2), m[3] = scale(3);
        at += 2 * uint64_t(scales);
        more = flags & 32;
        // Tested before the recursion, which uses the index on state_ and glyphStart_ directly.
        if (part >= glyphCount_)
            return Fail(name + " is made of glyph " + std::to_string(part) + ", which is not in the font");
        // The part has to be finished first, since its point count and box are read next.
        if (!CheckGlyph(part, depth + 1)) return false;
        const Outline& sub = outlines_[part];
        // `more` is already set, so skipping an empty part still moves on to the next record.
        if (sub.points == 0) continue;
        points += sub.points;
        if (points > kMaxFontGlyphPoints)
            return Fail(name + " has more than " + std::to_string(kMaxFontGlyphPoints) + " points");
        // The part's points are moved into 16-bit coordinates as the rasteriser does it; the corners of its
        // box bound them all, and must stay in range.
        const float xs = std::sqrt(m[0] * m[0] + m[1] * m[1]), ys = std::sqrt(m[2] * m[2] + m[3] * m[3]);
        // The mapping is linear plus a shift, so no point of the box lands further out than its
        // corners. Bit 0 of `corner` picks the x side and bit 1 the y side: corner 1 is (maxX,
        // minY). With no scale and a shift of 100, an x of 500 lands at 600. The negated
        // comparison also refuses a value that is not a number.
        for (int corner = 0; corner < 4; ++corner) {
            const float x = static_cast<float>(corner & 1 ? sub.maxX : sub.minX);
            const float y = static_cast<float>(corner & 2 ? sub.maxY : sub.minY);
            const float tx = xs * (m[0] * x + m[2] * y + m[4]), ty = ys * (m[1] * x + m[3] * y + m[5]);
            if (!(std::fabs(tx) < 32000.0f && std::fabs(ty) < 32000.0f))
                return Fail(name + " places a part outside the font's coordinates");
            outline.Add(static_cast<int>(tx), static_cast<int>(ty));
        }
    }
    outline.points = points;
    return true;
}

// Chooses the character map and checks that its arrays fit, by the rules of its format. Only sizes
// and search fields are checked; the glyph numbers it gives are not, which is why Font::GlyphIndex
// tests them again.
bool FontChecker::CheckCmap() {
    uint32_t tables = 0;
    if (!U16(cmap_, cmap_.begin + 2, tables, "table cmap")) return false;
    if (!Need(cmap_, cmap_.begin + 4, 8 * uint64_t{tables}, "table cmap")) return false;
    // The last Unicode map listed is the one the rasteriser keeps.
    uint64_t sub = 0;
    for (uint64_t i = 0; i < tables; ++i) {
        const uint64_t record = cmap_.begin + 4 + 8 * i;
        const uint32_t platform = U16At(record), encoding = U16At(record + 2);
        if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))
            sub = cmap_.begin + U32At(record + 4);
    }
    // 0 can stand for none here, because cmap is a required table and FindTable accepts none at
    // offset 0.
    if (sub == 0) return Fail("table cmap has no Unicode character map");
    const Region& r = cmap_;
    uint32_t format = 0;
    if (!U16(r, sub, format, "the character map")) return false;
    // This format states its own length in bytes, and the whole of it must fit.
    if (format == 0) {
        uint32_t bytes = 0;
        return U16(r, sub + 2, bytes, "the character map") && Need(r, sub, bytes, "the character map");
    }
    // Ten bytes of header, then a two-byte glyph number per character.
    if (format == 6) {
        uint32_t count = 0;
        return U16(r, sub + 8, count, "the character map") &&
               Need(r, sub, 10 + 2 * uint64_t{count}, "the character map");
    }
    if (format == 4) return CheckCmapFormat4(r, sub);
    // Sixteen bytes of header, then groups of twelve: a font with 100 groups needs 1216 bytes.
    if (format == 12 || format == 13) {
        uint32_t groups = 0;
        return U32(r, sub + 12, groups, "the character map") &&
               Need(r, sub, 16 + 12 * uint64_t{groups}, "the character map");
    }
    return Fail("character maps of format " + std::to_string(format) + " are not read");
}

// This format lists segments of consecutive characters in four parallel arrays: ends, starts,
// deltas and range offsets. The arrays are checked as a block, then each segment's reach into the
// glyph numbers.
bool FontChecker::CheckCmapFormat4(const Region& r, uint64_t sub) {
    if (!Need(r, sub, 14, "the character map")) return false;
    // The count is stored doubled.
    const uint64_t segments = U16At(sub + 6) / 2;
    if (segments == 0) return Fail("the character map has no segments");
    // The binary search trusts these three; they must be what the segment count makes them.
    uint64_t power = 1, log = 0;
    while (power * 2 <= segments) power *= 2, ++log;
    // `power` is the largest power of two not above the segment count and `log` its exponent. For
    // 39 segments they are 32 and 5, with 7 left over, so the fields must hold 64, 5 and 14.
    if (U16At(sub + 8) / 2 != power || U16At(sub + 10) != log || U16At(sub + 12) / 2 != segments - power)
        return Fail("the character map's search fields do not match its segments");
    // Fourteen bytes of header, two of padding after the ends, and four two-byte arrays.
    if (!Need(r, sub, 16 + 8 * segments, "the character map")) return false;
    for (uint64_t s = 0; s < segments; ++s) {
        const uint64_t end = U16At(sub + 14 + 2 * s), start = U16At(sub + 16 + 2 * segments + 2 * s);
        // A range offset counts from its own position in the file, so that position is kept along
        // with the value.
        const uint64_t rangeAt = sub + 16 + 6 * segments + 2 * s, range = U16At(rangeAt);
        // Offset 0 means the glyph comes from the delta alone, and a start above the end matches
        // no character, so neither reads further. Otherwise there are two bytes per character: 65
        // to 90 needs 2 * 25 + 2 = 52.
        if (range != 0 && start <= end &&
            !Need(r, rangeAt + range, 2 * (end - start) + 2, "the character map"))
            return false;
    }
    return true;
}

bool FontChecker::CheckKern() {
    if (kern_.begin == 0) return true;
    const Region& r = kern_;
    uint32_t tables = 0, coverage = 0, pairs = 0;
    // Two outcomes share this line. A failed read has set error_, so empty() gives false; a table
    // count of 0 has not, so the font passes with no pairs to check.
    if (!U16(r, r.begin + 2, tables, "table kern") || tables == 0) return error_.empty();
    // Only the first subtable is looked at, and only when its coverage field is exactly 1; other
    // kinds pass unchecked.
    if (!U16(r, r.begin + 8, coverage, "table kern") || coverage != 1) return error_.empty();
    // Eighteen bytes of headers and six per pair, so 100 pairs need 618 bytes.
    return U16(r, r.begin + 10, pairs, "table kern") &&
           Need(r, r.begin, 18 + 6 * uint64_t{pairs}, "table kern");
}

// Follows the offsets from header to lookup list, lookup and subtable. Each is relative to the
// structure that holds it, and each target is tested against the whole table before it is read.
bool FontChecker::CheckGpos() {
    if (gpos_.begin == 0) return true;
    const Region& r = gpos_;
    uint32_t major = 0, minor = 0, listOffset = 0, lookups = 0;
    if (!U16(r, r.begin, major, "table GPOS") || !U16(r, r.begin + 2, minor, "table GPOS")) return false;
    if (major != 1 || minor != 0) return true;  // not read
    if (!U16(r, r.begin + 8, listOffset, "table GPOS")) return false;
    const uint64_t list = r.begin + listOffset;
    if (!U16(r, list, lookups, "the lookups of GPOS")) return false;
    for (uint64_t i = 0; i < lookups; ++i) {
        uint32_t offset = 0, type = 0, subtables = 0;
        if (!U16(r, list + 2 + 2 * i, offset, "the lookups of GPOS")) return false;
        const uint64_t lookup = list + offset;
        if (!U16(r, lookup, type, "a lookup of GPOS") || !U16(r, lookup + 4, subtables, "a lookup of GPOS"))
            return false;
        if (type != 2) continue;  // only pair adjustments are read
        for (uint64_t s = 0; s < subtables; ++s) {
            uint32_t subOffset = 0;
            if (!U16(r, lookup + 6 + 2 * s, subOffset, "a lookup of GPOS")) return false;
            // insert reports whether the offset is new, so a subtable shared between lookups is
            // skipped the second time.
            if (checkedSubtables_.insert(lookup + subOffset).second &&
                !CheckPairAdjustment(lookup + subOffset))
                return false;
        }
    }
    return true;
}

// Checks one table of kerning pairs, either listed per first glyph (format 1) or as a grid of
// glyph classes (format 2). Coverage comes first, because its highest index decides how many pair
// sets may be read.
bool FontChecker::CheckPairAdjustment(uint64_t table) {
    const Region& r = gpos_;
    const std::string what = "a pair adjustment of GPOS";
    uint32_t format = 0, coverageOffset = 0, valueFormat1 = 0, valueFormat2 = 0;
    if (!U16(r, table, format, what) || !U16(r, table + 2, coverageOffset, what)) return false;
    int64_t maxIndex = -1;
    if (!CheckCoverage(table + coverageOffset, maxIndex)) return false;
    if (maxIndex < 0) return true;  // no glyph is covered: nothing more is read
    if (format != 1 && format != 2) return true;
    if (!U16(r, table + 4, valueFormat1, what) || !U16(r, table + 6, valueFormat2, what)) return false;
    // 4 means a single two-byte advance for the first glyph and 0 nothing for the second. The
    // record sizes below hold for this combination only.
    if (valueFormat1 != 4 || valueFormat2 != 0) return true;  // only advances are read
    if (format == 1) {
        uint32_t sets = 0;
        // Sized by the highest covered index, not by `sets`: an index of 9 needs ten offsets, 20
        // bytes.
        if (!U16(r, table + 8, sets, what) || !Need(r, table + 10, 2 * uint64_t(maxIndex) + 2, what))
            return false;
        // The rasteriser reads a covered glyph's pair set, and its count, before it compares the index
        // with the number of sets.
        for (int64_t c = 0; c <= maxIndex; ++c) {
            const uint64_t set = table + U16At(table + 10 + 2 * uint64_t(c));
            uint32_t values = 0;
            if (!U16(r, set, values, what)) return false;
            // A pair is the second glyph and its advance, four bytes. Sets numbered `sets` or
            // higher need only the count tested above.
            if (uint64_t(c) < sets && !Need(r, set + 2, 4 * uint64_t{values}, what)) return false;
        }
        return true;
    }
    uint32_t classDef1 = 0, classDef2 = 0, classes1 = 0, classes2 = 0;
    if (!U16(r, table + 8, classDef1, what) || !U16(r, table + 10, classDef2, what) ||
        !U16(r, table + 12, classes1, what) || !U16(r, table + 14, classes2, what))
        return false;
    // The grid has two bytes for each combination of classes: 10 by 12 needs 240. The product is
    // taken in 64 bits, as two large counts would overflow 32.
    return CheckClassDef(table + classDef1) && CheckClassDef(table + classDef2) &&
           Need(r, table + 16, 2 * uint64_t{classes1} * classes2, what);
}

// Checks the list of glyphs a subtable applies to and sets `maxIndex` to the highest index it can
// give out, or -1 when it covers none.
bool FontChecker::CheckCoverage(uint64_t coverage, int64_t& maxIndex) {
    const Region& r = gpos_;
    const std::string what = "a coverage table of GPOS";
    uint32_t format = 0, count = 0;
    if (!U16(r, coverage, format, what)) return false;
    maxIndex = -1;
    if (format != 1 && format != 2) return true;  // not read
    if (!U16(r, coverage + 2, count, what)) return false;
    if (format == 1) {
        // Here a glyph's index is its place in the list, so three glyphs give a highest index of
        // 2.
        maxIndex = int64_t{count} - 1;
        return Need(r, coverage + 4, 2 * uint64_t{count}, what);
    }
    if (!Need(r, coverage + 4, 6 * uint64_t{count}, what)) return false;
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t record = coverage + 4 + 6 * i;
        // Glyphs from `start` to `end` get consecutive indices from `first` on: glyphs 10 to 14
        // with a first index of 3 reach 3 + 14 - 10 = 7.
        const int64_t start = U16At(record), end = U16At(record + 2), first = U16At(record + 4);
        // The stored first indices need not rise from range to range, so the maximum is taken over
        // them all. A range that ends before it starts holds no glyph.
        if (start <= end) maxIndex = std::max(maxIndex, first + end - start);
    }
    return true;
}

// Format 1 holds a two-byte class for each glyph of one consecutive span, format 2 a six-byte
// record per range. Their counts sit at different offsets, 4 and 2.
bool FontChecker::CheckClassDef(uint64_t classDef) {
    const Region& r = gpos_;
    const std::string what = "a class table of GPOS";
    uint32_t format = 0, count = 0;
    if (!U16(r, classDef, format, what)) return false;
    if (format == 1)
        return U16(r, classDef + 4, count, what) && Need(r, classDef + 6, 2 * uint64_t{count}, what);
    if (format == 2)
        return U16(r, classDef + 2, count, what) && Need(r, classDef + 4, 6 * uint64_t{count}, what);
    return true;  // not read
}

}  // namespace

// Each call makes a new checker, so nothing carries over from one font to the next. The bytes are
// viewed, not copied, and must stay valid for the length of the call.
std::string CheckFont(std::span<const unsigned char> data) {
    return FontChecker(data).Run();
}

}  // namespace engine
