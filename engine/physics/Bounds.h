#pragma once
// Bounds: an axis-aligned box in world space, as a centre and half sizes (extents). Colliders report their
// world bounds with it.
#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    bool Contains(const Vector3& p) const {
        return glm::all(glm::lessThanEqual(glm::abs(p - center), extents));
    }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
    }
};

// The world box around a local box (centre and extents in world units, in a frame turned by `rotation`).
inline Bounds RotatedBounds(const Vector3& worldCenter, const Quaternion& rotation, const Vector3& extents) {
    glm::mat3 m = glm::mat3_cast(rotation);
    Vector3 e(0);
    for (int axis = 0; axis < 3; ++axis) e += glm::abs(m[axis]) * extents[axis];
    return {worldCenter, e};
}

}  // namespace engine
