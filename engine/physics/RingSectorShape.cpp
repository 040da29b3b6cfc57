#include "engine/physics/RingSectorShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Unit vector in the xz plane at `angle` radians from +z towards +x.
Vector3 Spoke(float angle) {
    return {std::sin(angle), 0.0f, std::cos(angle)};
}

// The spokes of the two end faces, at +halfAngle and -halfAngle.
struct EndSpokes {
    Vector3 plus, minus;
};
EndSpokes Ends(float halfAngle) {
    Vector3 plus = Spoke(halfAngle);
    return {plus, {-plus.x, 0.0f, plus.z}};
}

float Square(float v) {
    return v * v;
}

}  // namespace

RingSectorShape RingSectorShape::Make(float innerRadius, float outerRadius, float angleDegrees,
                                      float thickness, const Vector3& scale) {
    float radial = std::max(std::abs(scale.x), std::abs(scale.z));
    RingSectorShape s;
    s.innerRadius = std::max(innerRadius, 0.0f) * radial;
    s.outerRadius = outerRadius * radial;
    s.halfAngle = std::min(angleDegrees, 360.0f) * 0.5f * kPi / 180.0f;
    s.halfThickness = thickness * 0.5f * std::abs(scale.y);
    return s;
}

float RingSectorShape::DistanceSquared(const Vector3& p) const {
    float dy = std::max(std::abs(p.y) - halfThickness, 0.0f);
    float rho = std::sqrt(p.x * p.x + p.z * p.z);
    float flat;
    if (wholeRing() || std::abs(std::atan2(p.x, p.z)) <= halfAngle) {
        flat = Square(std::max({innerRadius - rho, rho - outerRadius, 0.0f}));
    } else {
        // Beyond the span the nearest point lies on one of the two straight end faces.
        flat = INFINITY;
        EndSpokes ends = Ends(halfAngle);
        for (const Vector3& spoke : {ends.plus, ends.minus}) {
            float along = std::clamp(p.x * spoke.x + p.z * spoke.z, innerRadius, outerRadius);
            flat = std::min(flat, Square(p.x - along * spoke.x) + Square(p.z - along * spoke.z));
        }
    }
    return flat + dy * dy;
}

void RingSectorShape::LocalBox(Vector3& center, Vector3& extents) const {
    Vector3 lo(INFINITY), hi(-INFINITY);
    auto take = [&](float x, float z) {
        lo = glm::min(lo, Vector3(x, -halfThickness, z));
        hi = glm::max(hi, Vector3(x, halfThickness, z));
    };
    float a = std::min(halfAngle, kPi);
    EndSpokes ends = Ends(a);
    for (const Vector3& spoke : {ends.plus, ends.minus}) {
        take(spoke.x * innerRadius, spoke.z * innerRadius);
        take(spoke.x * outerRadius, spoke.z * outerRadius);
    }
    // The outer arc bulges past its end points where it crosses an axis.
    take(0.0f, outerRadius);
    if (a >= kPi / 2) {
        take(outerRadius, 0.0f);
        take(-outerRadius, 0.0f);
    }
    if (a >= kPi) take(0.0f, -outerRadius);
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

void RingSectorShape::LocalSphere(Vector3& center, float& radius) const {
    Vector3 extents;
    LocalBox(center, extents);
    radius = glm::length(extents);
    float aboutAxis = std::sqrt(Square(outerRadius) + Square(halfThickness));
    if (aboutAxis < radius) {
        center = Vector3(0);
        radius = aboutAxis;
    }
}

std::optional<RingSectorShape::Hit> RingSectorShape::Raycast(const Vector3& origin, const Vector3& direction,
                                                             float maxDistance) const {
    if (empty()) return std::nullopt;
    std::optional<Hit> best;
    const float tolerance = 1e-4f * std::max(1.0f, outerRadius);
    // A crossing of one bounding surface counts when the ray goes in through it and the point lies on the
    // solid (within a hair, so edges and corners are not lost to rounding).
    auto consider = [&](float t, const Vector3& outward) {
        if (!(t >= 0.0f && t <= maxDistance) || glm::dot(direction, outward) >= 0.0f) return;
        if (best && t >= best->distance) return;
        if (DistanceSquared(origin + direction * t) > tolerance * tolerance) return;
        best = Hit{t, outward};
    };
    // Top and bottom faces.
    if (direction.y != 0.0f) {
        consider((halfThickness - origin.y) / direction.y, {0, 1, 0});
        consider((-halfThickness - origin.y) / direction.y, {0, -1, 0});
    }
    // Outer and inner walls: |xz(origin + t direction)| = radius; the inner wall faces the axis.
    float a = direction.x * direction.x + direction.z * direction.z;
    float b = 2.0f * (origin.x * direction.x + origin.z * direction.z);
    for (auto [radius, facing] : {std::pair{outerRadius, 1.0f}, std::pair{innerRadius, -1.0f}}) {
        float c = origin.x * origin.x + origin.z * origin.z - radius * radius;
        float disc = b * b - 4.0f * a * c;
        if (radius <= 0.0f || a <= 0.0f || disc < 0.0f) continue;
        float root = std::sqrt(disc);
        for (float t : {(-b - root) / (2.0f * a), (-b + root) / (2.0f * a)}) {
            Vector3 p = origin + direction * t;
            consider(t, facing * glm::normalize(Vector3(p.x, 0.0f, p.z)));
        }
    }
    // The two end faces. Each lies in the plane through the axis and its spoke, on the spoke's side only
    // (with a span over 180 degrees the other half of that plane runs through the solid).
    if (!wholeRing()) {
        for (float side : {halfAngle, -halfAngle}) {
            // Facing away from the span: towards larger angles at the + end, smaller at the - end.
            float sign = side > 0.0f ? 1.0f : -1.0f;
            Vector3 outward = sign * Vector3(std::cos(side), 0.0f, -std::sin(side));
            float denom = glm::dot(outward, direction);
            if (denom == 0.0f) continue;
            float t = -glm::dot(outward, origin) / denom;
            if (glm::dot(origin + direction * t, Spoke(side)) > 0.0f) consider(t, outward);
        }
    }
    return best;
}

}  // namespace engine
