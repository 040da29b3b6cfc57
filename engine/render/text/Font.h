#pragma once
// Font: a TrueType font whose glyphs are drawn into a distance-field atlas on first use, so one atlas serves
// every text size and outlines come from the same glyphs. Measures are in atlas pixels (PixelSize() pixels
// per line of the font's em); text layout scales them to the label's size.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

struct Glyph {
    bool found = false;    // the font has this character (else the font's missing-glyph box stands in)
    bool drawn = false;    // there is a bitmap in the atlas (spaces have none)
    float advance = 0.0f;  // pen advance
    // The bitmap's top-left corner relative to the pen on the baseline, y up, and its size.
    float left = 0.0f;
    float top = 0.0f;
    int width = 0;
    int height = 0;
    int atlasX = 0;  // top-left of the bitmap in the atlas
    int atlasY = 0;
};

class Font {
public:
    // None, with `error` saying why (and naming the file), when the bytes are not a TrueType font whose
    // tables and outlines all hold together (see FontCheck): a damaged font is refused, never drawn from.
    static std::unique_ptr<Font> FromFile(const std::filesystem::path& path, std::string* error);
    static std::unique_ptr<Font> FromMemory(std::vector<unsigned char> data, std::string* error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float PixelSize() const { return pixelSize_; }
    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; }  // below the baseline: negative
    float LineHeight() const { return ascent_ - descent_ + lineGap_; }
    // Distance-field units (0..1, 0.5 on the glyph's edge) per atlas pixel.
    float DistancePerPixel() const;
    // Atlas pixels of distance field around every glyph bitmap: glyph quads reach this far past the ink.
    int Padding() const;

    bool HasGlyph(char32_t codepoint) const;
    // The glyph, drawn into the atlas on first use.
    const Glyph& GetGlyph(char32_t codepoint);
    float Kerning(char32_t left, char32_t right) const;
    const std::shared_ptr<Texture>& Atlas() const { return atlas_; }

private:
    struct Impl;
    explicit Font(std::vector<unsigned char> data);
    bool Init(std::string* error);
    int GlyphIndex(char32_t codepoint) const;
    Glyph MakeGlyph(char32_t codepoint);
    bool Pack(int width, int height, int& x, int& y);

    std::unique_ptr<Impl> impl_;
    float pixelSize_ = 40.0f;
    float scale_ = 1.0f;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineGap_ = 0.0f;
    std::shared_ptr<Texture> atlas_;
    int packX_ = 0;
    int packY_ = 0;
    int rowHeight_ = 0;
    bool atlasFull_ = false;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_set<char32_t> reportedMissing_;
};

}  // namespace engine
