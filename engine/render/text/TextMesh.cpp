/*
 * Turns label text into one quad per drawn glyph and reports the room it takes. BuildTextMesh cuts
 * the text into pieces of one colour, Utf8Decoder makes characters of their bytes, and GlyphPlacer
 * moves a pen along the line and appends quads to the caller's mesh. Lines are aligned only after
 * they end, so Finish has to follow the last character. The outline functions below convert a
 * style's label units for the shader.
 */
#include "engine/render/text/TextMesh.h"

#include <algorithm>
#include <vector>

#include "engine/render/text/Utf8.h"
#include "engine/ui/text/ColorMarkup.h"

namespace engine {
namespace {

// Corners go bottom-left, bottom-right, top-right, top-left. UiPass copies these vertices without
// the indices, and a UiFrame is drawn as triangles 0-1-2 and 0-2-3, so another corner order would
// break the UI even with the indices here changed to match.
void AddQuad(Mesh& mesh, glm::vec2 topLeft, glm::vec2 bottomRight, glm::vec2 uvTopLeft,
             glm::vec2 uvBottomRight, const Color& color) {
    auto base = static_cast<uint32_t>(mesh.vertices.size());
    glm::vec3 n(0.0f, 0.0f, -1.0f);
    glm::vec4 c = ToVec4(color);
    mesh.vertices.push_back({{topLeft.x, bottomRight.y, 0}, n, {uvTopLeft.x, uvBottomRight.y}, c});
    mesh.vertices.push_back({{bottomRight.x, bottomRight.y, 0}, n, uvBottomRight, c});
    mesh.vertices.push_back({{bottomRight.x, topLeft.y, 0}, n, {uvBottomRight.x, uvTopLeft.y}, c});
    mesh.vertices.push_back({{topLeft.x, topLeft.y, 0}, n, uvTopLeft, c});
    mesh.indices.insert(mesh.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

// Lays characters out as they come, line by line; a line is shifted for the alignment once it ends.
class GlyphPlacer {
public:
    // Font measures are in pixels at PixelSize, and scale_ brings them to label units: with
    // fontSize 32 and PixelSize 64 it is 0.5, so an advance of 40 moves the pen by 20.
    GlyphPlacer(Font& font, const TextStyle& style, Mesh& out)
        : font_(font), style_(style), out_(out), scale_(style.fontSize / font.PixelSize()) {
        lineHeight_ = font.LineHeight() * scale_ + style.lineSpacing;
        atlasW_ = static_cast<float>(font.Atlas()->Width());
        atlasH_ = static_cast<float>(font.Atlas()->Height());
    }

    void Place(char32_t c, const Color& color) {
        if (c == U'\r') return;
        if (c == U'\n') {
            EndLine();
            ++line_;
            return;
        }
        // Kerning belongs to a pair, so it moves the pen before the second glyph is placed. A
        // glyph that is not drawn still counts as the previous one and still advances the pen.
        if (hasPrevious_) pen_ += font_.Kerning(previous_, c) * scale_;
        previous_ = c;
        hasPrevious_ = true;
        const Glyph& g = font_.GetGlyph(c);
        if (g.drawn) {
            // y points up from the top of the first line, so baselines are negative: with a scaled
            // ascent of 30 and a line height of 40 they lie at -30, -70, -110.
            const float baseline = -font_.Ascent() * scale_ - lineHeight_ * static_cast<float>(line_);
            glm::vec2 topLeft(pen_ + g.left * scale_, baseline + g.top * scale_);
            glm::vec2 bottomRight = topLeft + glm::vec2(g.width, -g.height) * scale_;
            glm::vec2 uvTopLeft(g.atlasX / atlasW_, g.atlasY / atlasH_);
            glm::vec2 uvBottomRight((g.atlasX + g.width) / atlasW_, (g.atlasY + g.height) / atlasH_);
            AddQuad(out_, topLeft, bottomRight, uvTopLeft, uvBottomRight, color);
            ++layout_.glyphs;
        }
        pen_ += g.advance * scale_;
    }

    // The last line has no newline to end it, so it is ended here. Spacing lies only between
    // lines: three lines of height 40, of which 4 is spacing, measure 3 * 40 - 4 = 116.
    TextLayout Finish() {
        EndLine();
        layout_.lines = line_ + 1;
        layout_.size.y = lineHeight_ * static_cast<float>(layout_.lines) - style_.lineSpacing;
        return layout_;
    }

private:
    void EndLine() {
        layout_.size.x = std::max(layout_.size.x, pen_);
        const float shift = style_.alignment == TextAlignment::Left     ? 0.0f
                            : style_.alignment == TextAlignment::Center ? -pen_ * 0.5f
                                                                        : -pen_;
        for (size_t v = firstVertex_; v < out_.vertices.size(); ++v) out_.vertices[v].position.x += shift;
        firstVertex_ = out_.vertices.size();
        pen_ = 0.0f;
        hasPrevious_ = false;
    }

    Font& font_;
    const TextStyle& style_;
    Mesh& out_;
    float scale_;
    float lineHeight_ = 0.0f;
    float atlasW_ = 1.0f, atlasH_ = 1.0f;
    TextLayout layout_;
    int line_ = 0;
    size_t firstVertex_ = 0;
    float pen_ = 0.0f;
    char32_t previous_ = 0;
    bool hasPrevious_ = false;
};

}  // namespace

// The text is read in one pass: markup pieces, decoded as one text while their colour stays the same,
// go straight to the placer, so laying out allocates only what the mesh needs beyond its storage.
TextLayout BuildTextMesh(Font& font, std::string_view text, const TextStyle& style, Mesh& out) {
    out.vertices.clear();
    out.indices.clear();
    out.dynamic = true;
    GlyphPlacer placer(font, style, out);
    Utf8Decoder decoder;
    Color runColor = style.color;
    bool inRun = false;
    auto place = [&](char32_t c) { placer.Place(c, runColor); };
    auto piece = [&](std::string_view bytes, const Color& color) {
        // A sequence cut off by a colour change becomes a replacement character in the old colour,
        // so this has to run before runColor is set: place reads runColor at the moment it is
        // called.
        if (inRun && !(color == runColor)) decoder.Finish(place);
        runColor = color;
        inRun = true;
        decoder.Feed(bytes, place);
    };
    if (style.colorMarkup) {
        ForEachMarkupPiece(text, style.color, piece);
    } else if (!text.empty()) {
        piece(text, style.color);
    }
    decoder.Finish(place);
    const TextLayout layout = placer.Finish();
    out.MarkChanged();
    return layout;
}

// Goes from label units to atlas pixels to distance: width 2 at fontSize 32 with PixelSize 64 is 4
// atlas pixels, and at 0.05 per pixel that gives 0.2. A font size of zero or less gives 0 rather
// than a division by it.
float OutlineDistance(const Font& font, float fontSize, float outlineWidth) {
    float atlasPixels = fontSize > 0.0f ? outlineWidth * font.PixelSize() / fontSize : 0.0f;
    return std::clamp(atlasPixels * font.DistancePerPixel(), 0.0f, 0.45f);
}

void ApplyTextStyle(Material& material, const Font& font, const TextStyle& style) {
    material.SetShader("Text");
    material.SetTexture("_MainTex", font.Atlas());
    material.SetColor("_OutlineColor", style.outlineColor);
    material.SetFloat("_OutlineWidth", OutlineDistance(font, style.fontSize, style.outlineWidth));
}

}  // namespace engine
