#include "engine/render/text/TextMesh.h"

#include <algorithm>
#include <vector>

#include "engine/render/text/ColorMarkup.h"
#include "engine/render/text/Utf8.h"

namespace engine {
namespace {

struct PlacedChar {
    char32_t codepoint;
    Color color;
};

// The text as lines of coloured characters.
std::vector<std::vector<PlacedChar>> SplitLines(std::string_view text, const TextStyle& style) {
    std::vector<TextRun> runs;
    if (style.colorMarkup) {
        runs = ParseColorMarkup(text, style.color);
    } else {
        runs.push_back({std::string(text), style.color});
    }
    std::vector<std::vector<PlacedChar>> lines(1);
    for (const auto& run : runs) {
        for (char32_t c : DecodeUtf8(run.text)) {
            if (c == U'\r') continue;
            if (c == U'\n') {
                lines.emplace_back();
            } else {
                lines.back().push_back({c, run.color});
            }
        }
    }
    return lines;
}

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

}  // namespace

TextLayout BuildTextMesh(Font& font, std::string_view text, const TextStyle& style, Mesh& out) {
    out.vertices.clear();
    out.indices.clear();
    out.dynamic = true;
    TextLayout layout;
    float scale = style.fontSize / font.PixelSize();
    float lineHeight = font.LineHeight() * scale + style.lineSpacing;
    float atlasW = static_cast<float>(font.Atlas()->Width());
    float atlasH = static_cast<float>(font.Atlas()->Height());
    auto lines = SplitLines(text, style);
    layout.lines = static_cast<int>(lines.size());
    for (size_t li = 0; li < lines.size(); ++li) {
        float baseline = -font.Ascent() * scale - lineHeight * static_cast<float>(li);
        size_t firstVertex = out.vertices.size();
        float pen = 0.0f;
        for (size_t i = 0; i < lines[li].size(); ++i) {
            const PlacedChar& ch = lines[li][i];
            if (i > 0) pen += font.Kerning(lines[li][i - 1].codepoint, ch.codepoint) * scale;
            const Glyph& g = font.GetGlyph(ch.codepoint);
            if (g.drawn) {
                glm::vec2 topLeft(pen + g.left * scale, baseline + g.top * scale);
                glm::vec2 bottomRight = topLeft + glm::vec2(g.width, -g.height) * scale;
                glm::vec2 uvTopLeft(g.atlasX / atlasW, g.atlasY / atlasH);
                glm::vec2 uvBottomRight((g.atlasX + g.width) / atlasW, (g.atlasY + g.height) / atlasH);
                AddQuad(out, topLeft, bottomRight, uvTopLeft, uvBottomRight, ch.color);
                ++layout.glyphs;
            }
            pen += g.advance * scale;
        }
        layout.size.x = std::max(layout.size.x, pen);
        float shift = style.alignment == TextAlignment::Left     ? 0.0f
                      : style.alignment == TextAlignment::Center ? -pen * 0.5f
                                                                 : -pen;
        for (size_t v = firstVertex; v < out.vertices.size(); ++v) out.vertices[v].position.x += shift;
    }
    layout.size.y = lineHeight * static_cast<float>(lines.size()) - style.lineSpacing;
    out.MarkChanged();
    return layout;
}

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
