/*
 * Loads a TrueType font through stb_truetype and turns its characters into distance-field bitmaps
 * in one shared atlas. Loading runs from file to bytes to Init, which has CheckFont vet the bytes
 * before stb_truetype sees them and then sets the scaled line measures. Afterwards GetGlyph
 * answers from a cache, and a miss makes the glyph, packs it into the atlas and copies its pixels
 * there. A glyph that finds no room is cached too, with its advance but no bitmap.
 */
#include "engine/render/text/Font.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/text/FontCheck.h"

namespace engine {
namespace {

constexpr int kAtlasSize = 1024;
constexpr std::streamoff kMaxFontBytes = 64 << 20;  // far above any UI font; a bigger file is not one
constexpr int kPadding = 5;                         // pixels of distance field around each glyph
constexpr unsigned char kOnEdge = 128;
// 128 / 5 = 25.6, so the field falls from 128 on the edge to 0 just where the padding ends, five
// pixels outside.
constexpr float kDistanceScale = static_cast<float>(kOnEdge) / kPadding;  // field value per pixel

std::string Hex(char32_t codepoint) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(codepoint));
    return buffer;
}

}  // namespace

struct Font::Impl {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

// The bytes must be in place before Init, because stb_truetype keeps a pointer into them; the
// vector must not change or move its storage while the font lives.
Font::Font(std::vector<unsigned char> data) : impl_(std::make_unique<Impl>()) {
    impl_->data = std::move(data);
}

// Defined here because destroying impl_ needs the complete Impl, which the header only declares.
Font::~Font() = default;

std::unique_ptr<Font> Font::FromFile(const std::filesystem::path& path, std::string* error) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        if (error) *error = "cannot open font " + path.string();
        return nullptr;
    }
    const std::streamoff size = file.tellg();
    // tellg gives -1 on failure, so a negative size is refused before it could become a huge
    // allocation.
    if (size < 0 || size > kMaxFontBytes) {
        if (error) *error = path.string() + ": not a usable font (" + std::to_string(size) + " bytes)";
        return nullptr;
    }
    file.seekg(0);
    std::vector<unsigned char> data(static_cast<size_t>(size));
    if (!file.read(reinterpret_cast<char*>(data.data()), size)) {
        if (error) *error = "cannot read font " + path.string();
        return nullptr;
    }
    std::string reason;
    auto font = FromMemory(std::move(data), &reason);
    if (!font && error) *error = path.string() + ": " + reason;
    return font;
}

std::unique_ptr<Font> Font::FromMemory(std::vector<unsigned char> data, std::string* error) {
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<Font> font(new Font(std::move(data)));
    // Init writes its reason without a null test, so it gets a local string and the caller's
    // pointer may be null.
    std::string reason;
    if (!font->Init(&reason)) {
        if (error) *error = reason;
        return nullptr;
    }
    return font;
}

bool Font::Init(std::string* error) {
    const auto& data = impl_->data;
    // stb_truetype trusts every offset and count in the tables it is given: they are all checked first.
    if (std::string problem = CheckFont(data); !problem.empty()) {
        *error = "not a usable TrueType font: " + problem;
        return false;
    }
    int offset = stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl_->info, data.data(), offset)) {
        *error = "not a TrueType font";
        return false;
    }
    // The scale maps ascent minus descent to pixelSize_: with ascent 1600 and descent -400, 40 /
    // 2000 = 0.02, giving 32 and -8 pixels.
    scale_ = stbtt_ScaleForPixelHeight(&impl_->info, pixelSize_);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &lineGap);
    ascent_ = static_cast<float>(ascent) * scale_;
    descent_ = static_cast<float>(descent) * scale_;
    lineGap_ = static_cast<float>(lineGap) * scale_;
    atlas_ = std::make_shared<Texture>(kAtlasSize, kAtlasSize, TextureFormat::R8);
    atlas_->name = "font atlas";
    return true;
}

float Font::DistancePerPixel() const {
    // The field is stored in bytes, so a sampled value runs from 0 to 1: 25.6 / 255 is about 0.1
    // per pixel.
    return kDistanceScale / 255.0f;
}

int Font::Padding() const {
    return kPadding;
}

int Font::GlyphIndex(char32_t codepoint) const {
    // A character map may name a glyph the font does not have; that reads as the missing-glyph box.
    const int index = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint));
    return index > 0 && index < impl_->info.numGlyphs ? index : 0;
}

bool Font::HasGlyph(char32_t codepoint) const {
    return GlyphIndex(codepoint) != 0;
}

float Font::Kerning(char32_t left, char32_t right) const {
    // With neither table there is nothing to look up, which saves two character map searches per
    // pair.
    if (!impl_->info.kern && !impl_->info.gpos) return 0.0f;
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&impl_->info, GlyphIndex(left), GlyphIndex(right))) *
           scale_;
}

// References to unordered_map elements survive rehashing, so a returned glyph stays valid while
// later ones are added.
const Glyph& Font::GetGlyph(char32_t codepoint) {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return it->second;
    return glyphs_.emplace(codepoint, MakeGlyph(codepoint)).first->second;
}

// Fills the atlas in rows from the top, leaving one unused pixel between neighbours and between
// rows. With packX_ at 1000 a 30-pixel glyph would reach 1030, so it opens a new row below the
// tallest glyph of the current one.
bool Font::Pack(int width, int height, int& x, int& y) {
    if (packX_ + width > kAtlasSize) {
        packX_ = 0;
        packY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (width > kAtlasSize || packY_ + height > kAtlasSize) return false;
    x = packX_;
    y = packY_;
    packX_ += width + 1;
    rowHeight_ = std::max(rowHeight_, height);
    return true;
}

Glyph Font::MakeGlyph(char32_t codepoint) {
    Glyph glyph;
    int index = GlyphIndex(codepoint);
    glyph.found = index != 0;
    if (!glyph.found && reportedMissing_.insert(codepoint).second) {
        Log::Warning("Font: no glyph for " + Hex(codepoint) + "; drawing the missing-glyph box");
    }
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, index, &advance, &bearing);
    // Set before the early returns, so spaces and glyphs without a bitmap still move the pen.
    glyph.advance = static_cast<float>(advance) * scale_;
    if (stbtt_IsGlyphEmpty(&impl_->info, index)) return glyph;

    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* field = stbtt_GetGlyphSDF(&impl_->info, scale_, index, kPadding, kOnEdge, kDistanceScale,
                                             &w, &h, &xoff, &yoff);
    if (!field) return glyph;
    int x = 0, y = 0;
    if (!Pack(w, h, x, y)) {
        if (!atlasFull_) Log::Error("Font: the glyph atlas is full; later glyphs are not drawn");
        atlasFull_ = true;
        stbtt_FreeSDF(field, nullptr);
        return glyph;
    }
    auto& pixels = atlas_->Pixels();
    for (int row = 0; row < h; ++row) {
        // Copied row by row because the field's rows are w bytes apart and the atlas's 1024: a
        // glyph at x 10, y 2 starts at byte 2 * 1024 + 10 = 2058.
        std::memcpy(&pixels[static_cast<size_t>(y + row) * kAtlasSize + static_cast<size_t>(x)],
                    field + static_cast<size_t>(row) * static_cast<size_t>(w), static_cast<size_t>(w));
    }
    stbtt_FreeSDF(field, nullptr);
    atlas_->MarkChanged();
    glyph.drawn = true;
    glyph.left = static_cast<float>(xoff);
    // stb_truetype counts y downwards and Glyph upwards: an offset of -30 becomes a top of 30,
    // padding included.
    glyph.top = static_cast<float>(-yoff);
    glyph.width = w;
    glyph.height = h;
    glyph.atlasX = x;
    glyph.atlasY = y;
    return glyph;
}

}  // namespace engine
