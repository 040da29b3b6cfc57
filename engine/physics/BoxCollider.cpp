/*
 * Answers sphere, distance, ray and bounds queries for a turned and scaled box. Points and rays
 * are taken relative to the box's centre and turned by the inverse rotation, so the box becomes
 * axis-aligned. Scale goes into the half sizes instead, so lengths in that frame are still world
 * lengths.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

BoundingSphere BoxCollider::ShapeSphere(const WorldPose& pose) const {
    return {pose.PointToWorld(center), glm::length(HalfSize(pose))};
}

bool BoxCollider::ShapeOverlapsSphere(const WorldPose& pose, const Vector3& sphereCenter,
                                      float radius) const {
    // Written negated so that a NaN radius fails too; a negative one would otherwise pass once
    // squared.
    if (!(radius >= 0.0f)) return false;
    Vector3 half = HalfSize(pose);
    Vector3 q = glm::inverse(pose.rotation) * (sphereCenter - pose.PointToWorld(center));
    // The clamp gives the box point nearest to q, so the difference is zero inside. With half
    // sizes of 1 and q at (3, 0, 0) it is (2, 0, 0), and a radius of 2 just touches.
    Vector3 outside = q - glm::clamp(q, -half, half);
    return glm::dot(outside, outside) <= radius * radius;
}

float BoxCollider::ShapeDistance(const WorldPose& pose, const Vector3& point) const {
    Vector3 half = HalfSize(pose);
    Vector3 q = glm::inverse(pose.rotation) * (point - pose.PointToWorld(center));
    return glm::length(q - glm::clamp(q, -half, half));
}

// Slabs in the box's own (unscaled) frame: the ray enters the box where it has entered all three slabs.
std::optional<RaycastHit> BoxCollider::ShapeRaycast(const WorldPose& pose, const Vector3& origin,
                                                    const Vector3& direction, float maxDistance) const {
    Vector3 half = HalfSize(pose);
    Quaternion toLocal = glm::inverse(pose.rotation);
    Vector3 o = toLocal * (origin - pose.PointToWorld(center));
    Vector3 d = toLocal * direction;
    // Strictly less, so an origin exactly on a face is not inside and can still hit at distance 0.
    if (glm::all(glm::lessThan(glm::abs(o), half))) return std::nullopt;  // starts inside
    float enter = -INFINITY, exit = INFINITY;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this slab never crosses its planes, and dividing could give 0/0.
        if (d[axis] == 0.0f) {
            if (std::abs(o[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        float t0 = (-half[axis] - o[axis]) / d[axis];
        float t1 = (half[axis] - o[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
        }
        exit = std::min(exit, t1);
    }
    // With half sizes of 1, a ray from x = -5 along +x enters at 4 and leaves at 6. Entering after
    // leaving is a miss; a negative entry lies behind the origin.
    if (enterAxis < 0 || enter > exit || enter < 0.0f || enter > maxDistance) return std::nullopt;
    Vector3 normal(0);
    normal[enterAxis] = d[enterAxis] > 0.0f ? -1.0f : 1.0f;
    RaycastHit hit;
    hit.point = origin + direction * enter;
    hit.normal = pose.rotation * normal;
    hit.distance = enter;
    return hit;
}

Bounds BoxCollider::ShapeBounds(const WorldPose& pose) const {
    return TurnedBoxBounds(pose.PointToWorld(center), pose.rotation, HalfSize(pose));
}

}  // namespace engine
