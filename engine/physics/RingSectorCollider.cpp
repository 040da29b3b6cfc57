/*
 * Answers the collider queries for a ring sector by moving the question into the shape's own
 * frame, where RingSectorShape does the geometry, and turning the answer back to world space. That
 * frame drops position, rotation and mirroring but keeps world lengths, as the scale's size is
 * already built into the shape. So radii and distances pass between the frames unchanged.
 */
#include "engine/physics/RingSectorCollider.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

namespace {

// A negative scale mirrors the shape along that axis; the shape's own frame undoes it.
Vector3 Mirror(const WorldPose& pose) {
    // A scale of (-2, 1, 1) gives (-1, 1, 1). Applying it twice changes nothing, so the same
    // factors serve in both directions.
    return {pose.scale.x < 0 ? -1.0f : 1.0f, pose.scale.y < 0 ? -1.0f : 1.0f,
            pose.scale.z < 0 ? -1.0f : 1.0f};
}

Vector3 ToShape(const WorldPose& pose, const Vector3& world) {
    return Mirror(pose) * pose.PointToUnscaled(world);
}

Vector3 FromShape(const WorldPose& pose, const Vector3& local) {
    return pose.position + pose.rotation * (Mirror(pose) * local);
}

}  // namespace

RingSectorShape RingSectorCollider::Shape(const WorldPose& pose) const {
    return RingSectorShape::Make(innerRadius, outerRadius, angle, thickness, pose.scale);
}

// Rebuilds the bounding sphere only when a size or the scale differs from the last call. The sizes
// are public fields that can change without notice, so they are compared on every call. The result
// is a reference to the one cache, which a later call may overwrite.
const RingSectorCollider::SphereCache& RingSectorCollider::LocalSphere(const Vector3& scale) const {
    const float inputs[7] = {innerRadius, outerRadius, angle, thickness, scale.x, scale.y, scale.z};
    SphereCache& cache = sphereCache_;
    if (!cache.valid || !std::equal(std::begin(inputs), std::end(inputs), std::begin(cache.inputs))) {
        std::copy(std::begin(inputs), std::end(inputs), std::begin(cache.inputs));
        cache.valid = true;
        RingSectorShape shape = RingSectorShape::Make(innerRadius, outerRadius, angle, thickness, scale);
        if (shape.empty()) {
            cache.center = Vector3(0);
            // A negative radius marks an empty shape. PhysicsWorld::Raycast skips it, and the
            // exact overlap test checks for emptiness itself.
            cache.radius = -1.0f;
        } else {
            shape.LocalSphere(cache.center, cache.radius);
        }
    }
    return cache;
}

BoundingSphere RingSectorCollider::ShapeSphere(const WorldPose& pose) const {
    const SphereCache& cache = LocalSphere(pose.scale);
    return {FromShape(pose, cache.center), cache.radius};
}

float RingSectorCollider::ShapeReach(const Vector3& scale) const {
    // The solid lies within the outer radius of the axis and half the thickness of the middle plane, scaled
    // as RingSectorShape::Make scales them. Bad sizes give a reach that is too large or NaN: never far.
    const float outer = outerRadius * std::max(std::abs(scale.x), std::abs(scale.z));
    // Outer radius 3 and thickness 2 under scale (2, 1, 1) give 6 and 1, so a reach of about 6.08.
    const float half = thickness * 0.5f * std::abs(scale.y);
    return std::sqrt(outer * outer + half * half);
}

bool RingSectorCollider::ShapeOverlapsSphere(const WorldPose& pose, const Vector3& center,
                                             float radius) const {
    RingSectorShape shape = Shape(pose);
    if (shape.empty() || !(radius >= 0.0f)) return false;
    return shape.DistanceSquared(ToShape(pose, center)) <= radius * radius;
}

float RingSectorCollider::ShapeDistance(const WorldPose& pose, const Vector3& point) const {
    RingSectorShape shape = Shape(pose);
    // Nothing is near an empty shape, so it loses every comparison for the nearest.
    if (shape.empty()) return INFINITY;
    return std::sqrt(shape.DistanceSquared(ToShape(pose, point)));
}

std::optional<RaycastHit> RingSectorCollider::ShapeRaycast(const WorldPose& pose, const Vector3& origin,
                                                           const Vector3& direction,
                                                           float maxDistance) const {
    Vector3 localDirection = Mirror(pose) * pose.DirectionToUnscaled(direction);
    auto found = Shape(pose).Raycast(ToShape(pose, origin), localDirection, maxDistance);
    if (!found) return std::nullopt;
    RaycastHit hit;
    // Lengths agree in both frames, so the local distance is used directly along the world ray.
    hit.point = origin + direction * found->distance;
    hit.normal = pose.rotation * (Mirror(pose) * found->normal);
    hit.distance = found->distance;
    return hit;
}

Bounds RingSectorCollider::ShapeBounds(const WorldPose& pose) const {
    RingSectorShape shape = Shape(pose);
    // An empty shape still yields a box, shrunk to the collider's position.
    if (shape.empty()) return {pose.position, pose.position};
    Vector3 center, extents;
    shape.LocalBox(center, extents);
    return TurnedBoxBounds(FromShape(pose, center), pose.rotation, extents);
}

}  // namespace engine
