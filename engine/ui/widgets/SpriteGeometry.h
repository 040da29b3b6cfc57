#pragma once
// The quads that draw a sprite into a rectangle: whole (simple), nine-sliced with unscaled borders, or
// filled part way (left to right, bottom to top, or round like a clock hand from twelve o'clock). Each
// corner carries its position in widget space and its place in the sprite as parts of the sprite's size,
// which the atlas turns into texture coordinates.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

enum class FillDirection { Horizontal, Vertical, Radial360 };

struct SpriteQuad {
    Vector2 position[4];  // bottom-left, bottom-right, top-right, top-left (a corner may repeat)
    Vector2 part[4];
};

void SimpleQuads(const UiRect& rect, std::vector<SpriteQuad>& out);

// Borders in widget units: left, bottom, right, top; `partBorders` the same borders as parts of the
// sprite's size. Borders wider than the rectangle shrink in proportion.
void SlicedQuads(const UiRect& rect, const Vector4& borders, const Vector4& partBorders,
                 std::vector<SpriteQuad>& out);

// Horizontal fills from the left (from the right when inverted), vertical from the bottom (from the
// top), radial clockwise from twelve o'clock (anticlockwise). `amount` is clamped to 0..1.
void FilledQuads(const UiRect& rect, FillDirection direction, float amount, bool invert,
                 std::vector<SpriteQuad>& out);

}  // namespace engine
