#include "engine/physics/RingSectorCollider.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

namespace {

// A negative scale mirrors the shape along that axis; the shape's own frame undoes it.
Vector3 Mirror(const WorldPose& pose) {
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

BoundingSphere RingSectorCollider::ShapeSphere(const WorldPose& pose) const {
    const float inputs[7] = {innerRadius,  outerRadius,  angle,       thickness,
                             pose.scale.x, pose.scale.y, pose.scale.z};
    SphereCache& cache = sphereCache_;
    if (!cache.valid || !std::equal(std::begin(inputs), std::end(inputs), std::begin(cache.inputs))) {
        std::copy(std::begin(inputs), std::end(inputs), std::begin(cache.inputs));
        cache.valid = true;
        RingSectorShape shape = Shape(pose);
        if (shape.empty()) {
            cache.center = Vector3(0);
            cache.radius = -1.0f;
        } else {
            shape.LocalSphere(cache.center, cache.radius);
        }
    }
    return {FromShape(pose, cache.center), cache.radius};
}

bool RingSectorCollider::ShapeOverlapsSphere(const WorldPose& pose, const Vector3& center,
                                             float radius) const {
    RingSectorShape shape = Shape(pose);
    if (shape.empty() || !(radius >= 0.0f)) return false;
    return shape.DistanceSquared(ToShape(pose, center)) <= radius * radius;
}

float RingSectorCollider::ShapeDistance(const WorldPose& pose, const Vector3& point) const {
    RingSectorShape shape = Shape(pose);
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
    hit.point = origin + direction * found->distance;
    hit.normal = pose.rotation * (Mirror(pose) * found->normal);
    hit.distance = found->distance;
    return hit;
}

Bounds RingSectorCollider::ShapeBounds(const WorldPose& pose) const {
    RingSectorShape shape = Shape(pose);
    if (shape.empty()) return {pose.position, pose.position};
    Vector3 center, extents;
    shape.LocalBox(center, extents);
    return TurnedBoxBounds(FromShape(pose, center), pose.rotation, extents);
}

}  // namespace engine
