#pragma once
// RingSectorCollider: one segment of a ring. Centred on the object's local +z axis, it spans the angles
// -angle/2 .. +angle/2 (degrees) about the local y axis, lies between innerRadius and outerRadius from that
// axis and from y = -thickness/2 to +thickness/2. The object's world pose places it: radii scale with the
// larger of the x and z scales, the thickness with the y scale, and a mirroring scale mirrors it.
#include "engine/physics/Collider.h"
#include "engine/physics/RingSectorShape.h"

namespace engine {

class RingSectorCollider final : public Collider {
    ENGINE_COMPONENT(RingSectorCollider)

    float innerRadius = 1.5f;
    float outerRadius = 4.5f;
    float angle = 30.0f;
    float thickness = 0.8f;

    // The solid in the world units of a given pose.
    RingSectorShape Shape(const WorldPose& pose) const;

    BoundingSphere ShapeSphere(const WorldPose& pose) const override;
    bool ShapeOverlapsSphere(const WorldPose& pose, const Vector3& center, float radius) const override;
    float ShapeDistance(const WorldPose& pose, const Vector3& point) const override;
    std::optional<RaycastHit> ShapeRaycast(const WorldPose& pose, const Vector3& origin,
                                           const Vector3& direction, float maxDistance) const override;
    Bounds ShapeBounds(const WorldPose& pose) const override;
    float ShapeReach(const Vector3& scale) const override;

private:
    // The sphere around the shape in its own frame, kept while the sizes and the scale stay as they were:
    // trigger detection asks for it every step, and working it out takes a sine and a cosine.
    struct SphereCache {
        float inputs[7] = {};
        Vector3 center{0, 0, 0};
        float radius = -1.0f;
        bool valid = false;
    };
    const SphereCache& LocalSphere(const Vector3& scale) const;
    mutable SphereCache sphereCache_;
};

}  // namespace engine
