/*
 * Turns a rectangle with its border or fill settings into quads appended to the caller's list.
 * Simple sprites, straight fills and radial quarters go through LinearQuad, which derives each
 * corner's sprite part from its place in the full rectangle; SlicedQuads pairs positions and parts
 * itself, because borders and middle scale differently. Add checks no bounds and a sliced sprite
 * can take all nine slots, so the list should arrive empty.
 */
#include "engine/ui/widgets/SpriteGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The part of the sprite shown at a point of its rectangle (simple and filled sprites map linearly).
Vector2 PartAt(const UiRect& rect, Vector2 p) {
    // Divides by the size, so callers turn away empty rectangles first.
    return {(p.x - rect.xMin) / rect.width(), (p.y - rect.yMin) / rect.height()};
}

SpriteQuad LinearQuad(const UiRect& rect, const Vector2 (&corners)[4]) {
    SpriteQuad q;
    for (int i = 0; i < 4; ++i) {
        q.position[i] = corners[i];
        q.part[i] = PartAt(rect, corners[i]);
    }
    return q;
}

// One quarter of a radial fill. The quarter is the rectangle spanned from the centre `o` by `a` (the
// edge the sweep starts along) and `b`; `amount` 0..1 sweeps from a towards b.
void QuarterFill(const UiRect& rect, Vector2 o, Vector2 a, Vector2 b, float amount, SpriteQuads& out) {
    if (amount <= 0.0f) return;
    const float angle = amount * std::numbers::pi_v<float> * 0.5f;
    Vector2 corners[4];
    corners[0] = o;
    corners[1] = o + a;
    if (amount <= 0.5f) {
        // Up to half the quarter, the hand meets the edge opposite the centre that starts at a,
        // giving a triangle with its last corner repeated. At 0.25 the angle is 22.5 degrees and
        // the hand ends at a + 0.41b.
        corners[2] = o + a + b * std::tan(angle);
        corners[3] = corners[2];
    } else {
        corners[2] = o + a + b;
        // Past half, the hand meets the other outer edge. Measuring from b keeps tan away from 90
        // degrees: 0.75 gives b + 0.41a, and 1 gives b itself.
        corners[3] = o + b + a * std::tan(std::numbers::pi_v<float> * 0.5f - angle);
    }
    out.Add(LinearQuad(rect, corners));
}

}  // namespace

void SimpleQuads(const UiRect& rect, SpriteQuads& out) {
    if (rect.Empty()) return;
    const Vector2 corners[4] = {
        {rect.xMin, rect.yMin}, {rect.xMax, rect.yMin}, {rect.xMax, rect.yMax}, {rect.xMin, rect.yMax}};
    out.Add(LinearQuad(rect, corners));
}

void SlicedQuads(const UiRect& rect, const Vector4& borders, const Vector4& partBorders, SpriteQuads& out) {
    if (rect.Empty()) return;
    Vector4 b = borders;
    const float across = b.x + b.z, up = b.y + b.w;
    // Both sides shrink by one factor: borders of 30 and 10 in a width of 20 become 15 and 5,
    // leaving no middle. The sprite parts stay as given, so the whole border art is squeezed in.
    if (across > rect.width()) b.x *= rect.width() / across, b.z *= rect.width() / across;
    if (up > rect.height()) b.y *= rect.height() / up, b.w *= rect.height() / up;
    const float xs[4] = {rect.xMin, rect.xMin + b.x, rect.xMax - b.z, rect.xMax};
    const float ys[4] = {rect.yMin, rect.yMin + b.y, rect.yMax - b.w, rect.yMax};
    const float us[4] = {0.0f, partBorders.x, 1.0f - partBorders.z, 1.0f};
    const float vs[4] = {0.0f, partBorders.y, 1.0f - partBorders.w, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Drops cells without area, such as those of a zero border or a middle the borders
            // have used up.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            SpriteQuad q;
            const int cx[4] = {col, col + 1, col + 1, col};
            const int cy[4] = {row, row, row + 1, row + 1};
            for (int i = 0; i < 4; ++i) {
                q.position[i] = {xs[cx[i]], ys[cy[i]]};
                q.part[i] = {us[cx[i]], vs[cy[i]]};
            }
            out.Add(q);
        }
    }
}

void FilledQuads(const UiRect& rect, FillDirection direction, float amount, bool invert, SpriteQuads& out) {
    if (rect.Empty()) return;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    if (direction == FillDirection::Horizontal || direction == FillDirection::Vertical) {
        UiRect shown = rect;
        if (direction == FillDirection::Horizontal) {
            const float w = rect.width() * amount;
            invert ? shown.xMin = rect.xMax - w : shown.xMax = rect.xMin + w;
        } else {
            const float h = rect.height() * amount;
            invert ? shown.yMin = rect.yMax - h : shown.yMax = rect.yMin + h;
        }
        const Vector2 corners[4] = {{shown.xMin, shown.yMin},
                                    {shown.xMax, shown.yMin},
                                    {shown.xMax, shown.yMax},
                                    {shown.xMin, shown.yMax}};
        // Mapped against the full rectangle, not the shown part, so the sprite is cropped rather
        // than squeezed: a quarter fill from the left shows parts 0 to 0.25.
        out.Add(LinearQuad(rect, corners));
        return;
    }
    // Radial: four quarters in clockwise order from twelve o'clock, each filled by its share.
    const Vector2 o = rect.center();
    const Vector2 up{0.0f, rect.yMax - o.y}, down{0.0f, rect.yMin - o.y};
    const float side = invert ? -1.0f : 1.0f;  // anticlockwise mirrors left and right
    const Vector2 right{side * (rect.xMax - o.x), 0.0f}, left{-right.x, 0.0f};
    const Vector2 starts[4] = {up, right, down, left};
    const Vector2 ends[4] = {right, down, left, up};
    for (int i = 0; i < 4; ++i) {
        // An amount of 0.6 scales to 2.4: two full quarters, 0.4 of the third, and a fourth
        // clamped to 0, which QuarterFill skips.
        QuarterFill(rect, o, starts[i], ends[i],
                    std::clamp(amount * 4.0f - static_cast<float>(i), 0.0f, 1.0f), out);
    }
}

}  // namespace engine
