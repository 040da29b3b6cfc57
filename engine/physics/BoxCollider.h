#pragma once
// BoxCollider: a box of `size` around `center` (both in the object's frame), turned with the object. Its
// sides scale with the object's world scale along each local axis.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
    ENGINE_COMPONENT(BoxCollider)

    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};

    BoundingSphere ShapeSphere(const WorldPose& pose) const override;
    bool ShapeOverlapsSphere(const WorldPose& pose, const Vector3& center, float radius) const override;
    float ShapeDistance(const WorldPose& pose, const Vector3& point) const override;
    std::optional<RaycastHit> ShapeRaycast(const WorldPose& pose, const Vector3& origin,
                                           const Vector3& direction, float maxDistance) const override;
    Bounds ShapeBounds(const WorldPose& pose) const override;

private:
    Vector3 HalfSize(const WorldPose& pose) const { return glm::abs(size * pose.scale) * 0.5f; }
};

}  // namespace engine
