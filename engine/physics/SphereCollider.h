#pragma once
// SphereCollider: a ball of `radius` around `center` (in the object's frame). The radius grows with the
// largest of the object's world scales. A negative radius touches nothing. Spheres are what trigger
// detection tests against every other shape.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
    ENGINE_COMPONENT(SphereCollider)

    Vector3 center{0, 0, 0};
    float radius = 0.5f;

    BoundingSphere ShapeSphere(const WorldPose& pose) const override;
    bool ShapeOverlapsSphere(const WorldPose& pose, const Vector3& center, float radius) const override;
    float ShapeDistance(const WorldPose& pose, const Vector3& point) const override;
    std::optional<RaycastHit> ShapeRaycast(const WorldPose& pose, const Vector3& origin,
                                           const Vector3& direction, float maxDistance) const override;
    Bounds ShapeBounds(const WorldPose& pose) const override;
};

}  // namespace engine
