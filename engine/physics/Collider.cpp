#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// OnDisable has always run before a running scene frees a collider; this covers the rest.
Collider::~Collider() {
    if (slot_.registered()) slot_.world->Remove(*this);
}

int Collider::layer() const {
    return gameObject() ? gameObject()->layer() : 0;
}

Bounds Collider::bounds() const {
    return ShapeBounds(WorldPoseOf(*transform()));
}

bool Collider::OverlapsSphere(const Vector3& center, float radius) const {
    return ShapeOverlapsSphere(WorldPoseOf(*transform()), center, radius);
}

std::optional<RaycastHit> Collider::Raycast(const Vector3& origin, const Vector3& direction,
                                            float maxDistance) const {
    float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return std::nullopt;
    return ShapeRaycast(WorldPoseOf(*transform()), origin, direction / length, maxDistance);
}

float Collider::ShapeReach(const Vector3& scale) const {
    // At the origin, unturned: the sphere's centre is as far from the origin as at any other pose.
    const BoundingSphere s = ShapeSphere({Vector3(0), Quaternion(1, 0, 0, 0), scale});
    return s.radius >= 0.0f ? glm::length(s.center) + s.radius : INFINITY;
}

Bounds Collider::TurnedBoxBounds(const Vector3& center, const Quaternion& rotation, const Vector3& extents) {
    glm::mat3 m = glm::mat3_cast(rotation);
    Vector3 reach(0);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(m[axis]) * extents[axis];
    return {center - reach, center + reach};
}

void Collider::OnEnable() {
    scene().physics().Add(*this);
}
void Collider::OnDisable() {
    scene().physics().Remove(*this);
}

}  // namespace engine
