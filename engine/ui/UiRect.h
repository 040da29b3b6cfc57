#pragma once
// UiRect: an axis-aligned rectangle in canvas units (x right, y up), for widget bounds, clip areas and
// scroll limits.
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct UiRect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;

    static UiRect FromCenter(Vector2 center, Vector2 size) {
        return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, center.x + size.x * 0.5f,
                center.y + size.y * 0.5f};
    }
    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
    Vector2 center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
    Vector2 size() const { return {width(), height()}; }
    bool Empty() const { return xMax <= xMin || yMax <= yMin; }
    // Edges count as inside, so a touch on the border of two widgets goes to the one on top.
    bool Contains(Vector2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }

    UiRect Intersect(const UiRect& o) const {
        return {std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax),
                std::min(yMax, o.yMax)};
    }
    UiRect Union(const UiRect& o) const {
        return {std::min(xMin, o.xMin), std::min(yMin, o.yMin), std::max(xMax, o.xMax),
                std::max(yMax, o.yMax)};
    }
    UiRect Moved(Vector2 by) const { return {xMin + by.x, yMin + by.y, xMax + by.x, yMax + by.y}; }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace engine
