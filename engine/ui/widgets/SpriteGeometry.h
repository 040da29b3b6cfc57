#pragma once
// The quads that draw a sprite into a rectangle: whole (simple), nine-sliced with unscaled borders, or
// filled part way (left to right, bottom to top, or round like a clock hand from twelve o'clock). Each
// corner carries its position in widget space and its place in the sprite as parts of the sprite's size,
// which the atlas turns into texture coordinates.
#include <array>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

enum class FillDirection { Horizontal, Vertical, Radial360 };

struct SpriteQuad {
    Vector2 position[4];  // bottom-left, bottom-right, top-right, top-left (a corner may repeat)
    Vector2 part[4];
};

// The quads of one sprite: at most nine (a sliced sprite), kept without touching the heap.
struct SpriteQuads {
    std::array<SpriteQuad, 9> quads;
    int count = 0;

    void Add(const SpriteQuad& q) { quads[static_cast<size_t>(count++)] = q; }
    const SpriteQuad* begin() const { return quads.data(); }
    const SpriteQuad* end() const { return quads.data() + count; }
};

void SimpleQuads(const UiRect& rect, SpriteQuads& out);

// Borders in widget units: left, bottom, right, top; `partBorders` the same borders as parts of the
// sprite's size. Borders wider than the rectangle shrink in proportion.
void SlicedQuads(const UiRect& rect, const Vector4& borders, const Vector4& partBorders, SpriteQuads& out);

// Horizontal fills from the left (from the right when inverted), vertical from the bottom (from the
// top), radial clockwise from twelve o'clock (anticlockwise). `amount` is clamped to 0..1.
void FilledQuads(const UiRect& rect, FillDirection direction, float amount, bool invert, SpriteQuads& out);

}  // namespace engine
