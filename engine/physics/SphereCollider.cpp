/*
 * Answers the collider queries for a ball in world space. The overlap, distance, ray and bounds
 * queries all start from ShapeSphere, which places the ball under the given pose, and then use
 * only that centre and radius. Scales enter as absolute values, so a negative radius stays
 * negative and each of those queries deals with it itself.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

BoundingSphere SphereCollider::ShapeSphere(const WorldPose& pose) const {
    Vector3 s = glm::abs(pose.scale);
    return {pose.PointToWorld(center), radius * std::max({s.x, s.y, s.z})};
}

bool SphereCollider::ShapeOverlapsSphere(const WorldPose& pose, const Vector3& otherCenter,
                                         float otherRadius) const {
    BoundingSphere self = ShapeSphere(pose);
    if (!(self.radius >= 0.0f && otherRadius >= 0.0f)) return false;
    Vector3 d = otherCenter - self.center;
    float reach = self.radius + otherRadius;
    return glm::dot(d, d) <= reach * reach;
}

float SphereCollider::ShapeDistance(const WorldPose& pose, const Vector3& point) const {
    BoundingSphere self = ShapeSphere(pose);
    // An infinite gap makes SweepSphere run past the end of its path and report no touch.
    if (!(self.radius >= 0.0f)) return INFINITY;
    return std::max(glm::length(point - self.center) - self.radius, 0.0f);
}

std::optional<RaycastHit> SphereCollider::ShapeRaycast(const WorldPose& pose, const Vector3& origin,
                                                       const Vector3& direction, float maxDistance) const {
    BoundingSphere self = ShapeSphere(pose);
    if (!(self.radius >= 0.0f)) return std::nullopt;
    Vector3 oc = origin - self.center;
    float b = glm::dot(oc, direction);
    float c = glm::dot(oc, oc) - self.radius * self.radius;
    if (c < 0.0f) return std::nullopt;  // starts inside
    float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    // The nearer root for a unit direction: from z = -3 towards +z at a unit ball on the origin, b
    // = -3, c = 8, disc = 1 and t = 2.
    float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) return std::nullopt;
    RaycastHit hit;
    hit.point = origin + direction * t;
    // A ball of zero radius has no surface direction to divide out, so its normal points back
    // along the ray.
    hit.normal = self.radius > 0.0f ? (hit.point - self.center) / self.radius : -direction;
    hit.distance = t;
    return hit;
}

Bounds SphereCollider::ShapeBounds(const WorldPose& pose) const {
    BoundingSphere self = ShapeSphere(pose);
    // Clamped so that a negative radius gives a box shrunk to the centre, not one with min above
    // max.
    Vector3 reach(std::max(self.radius, 0.0f));
    return {self.center - reach, self.center + reach};
}

}  // namespace engine
