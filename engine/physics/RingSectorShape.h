#pragma once
// RingSectorShape: the solid of one ring segment, in the segment's own frame measured in world units. It is
// the part of a thick ring between innerRadius and outerRadius from the y axis, from y = -halfThickness to
// +halfThickness, and within halfAngle of the +z axis (angles about y; +z turns towards +x). A half angle of
// 180 degrees or more is a whole ring. Negative or inverted sizes make an empty shape that touches nothing.
#include <numbers>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

struct RingSectorShape {
    float innerRadius = 0.0f;
    float outerRadius = 0.0f;
    float halfAngle = 0.0f;  // radians
    float halfThickness = 0.0f;

    // From a collider's fields (span in degrees) and the scale of its object: the radii scale with the
    // larger of the x and z scales, the thickness with the y scale.
    static RingSectorShape Make(float innerRadius, float outerRadius, float angleDegrees, float thickness,
                                const Vector3& scale);

    // Written so that NaN sizes count as empty too.
    bool empty() const { return !(outerRadius >= innerRadius && halfAngle > 0.0f && halfThickness >= 0.0f); }
    bool wholeRing() const { return halfAngle >= std::numbers::pi_v<float>; }
    // Squared distance from `p` to the solid; 0 inside it.
    float DistanceSquared(const Vector3& p) const;
    // The box around the solid, as a centre and half sizes.
    void LocalBox(Vector3& center, Vector3& extents) const;
    // A sphere around the solid (the smaller of the one around LocalBox and the one about the origin).
    void LocalSphere(Vector3& center, float& radius) const;

    struct Hit {
        float distance;
        Vector3 normal;
    };
    // Where a ray (unit direction) first enters the solid within maxDistance. A ray that starts inside
    // does not hit the part it starts in.
    std::optional<Hit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance) const;
};

}  // namespace engine
