#pragma once
// Text as a mesh: lays a label's text out glyph by glyph (line breaks, kerning, alignment, colour markup)
// into quads over a font's atlas, and sets up the "Text" material that draws them with an outline.
// Units: the mesh is in label units, fontSize units per line of the font's em, x right and y up; its origin
// is on the top of the first line, at the left end, the middle or the right end by the alignment.
#include <glm/vec2.hpp>
#include <string_view>

#include "engine/core/Colors.h"
#include "engine/core/Math.h"
#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/text/Font.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

struct TextStyle {
    float fontSize = 32.0f;
    Color color = colors::white;
    Color outlineColor = colors::black;
    float outlineWidth = 0.0f;  // in label units; 0 draws no outline
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 0.0f;  // extra units between lines
    bool colorMarkup = true;   // read "[rrggbb]...[-]"
};

struct TextLayout {
    glm::vec2 size{0.0f};  // width of the widest line, height of all lines
    int lines = 0;
    int glyphs = 0;  // quads in the mesh
};

TextLayout BuildTextMesh(Font& font, std::string_view text, const TextStyle& style, Mesh& out);
// An outline `outlineWidth` label units wide around text of `fontSize`, in the glyph atlas's distance
// units (what the "Text" shader's _OutlineWidth takes), kept within what the atlas's padding holds.
float OutlineDistance(const Font& font, float fontSize, float outlineWidth);
// Points the material at the font's atlas with the "Text" shader and the style's outline.
void ApplyTextStyle(Material& material, const Font& font, const TextStyle& style);

}  // namespace engine
