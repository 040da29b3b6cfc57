#include "engine/physics/SphereSweep.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"

namespace engine {

namespace {

constexpr int kAdvanceSteps = 32;

}  // namespace

float SweepTolerance(float radius) {
    return 1e-3f * std::max(1.0f, radius);
}

std::optional<float> SweepSphere(const Collider& collider, const WorldPose& pose, const Vector3& from,
                                 const Vector3& to, float radius) {
    if (!(radius >= 0.0f)) return std::nullopt;
    const Vector3 path = to - from;
    const float length = glm::length(path);
    const float tolerance = SweepTolerance(radius);
    auto gapAt = [&](float along) {
        return collider.ShapeDistance(pose, from + path * (length > 0.0f ? along / length : 0.0f)) - radius;
    };
    float along = 0.0f;
    // Within a hair of the shape the sphere touches it when it goes on into it; one that only skims past
    // is no touch, as where a step ends.
    auto entersAt = [&](float at) { return gapAt(std::min(at + 2.0f * tolerance, length)) <= 0.0f; };
    for (int i = 0; i < kAdvanceSteps; ++i) {
        const float gap = gapAt(along);
        if (gap <= 0.0f || (gap <= tolerance && entersAt(along)))
            return length > 0.0f ? along / length : 0.0f;
        along += std::max(gap, tolerance);
        if (!(along <= length)) return std::nullopt;  // also stops on a shape that is nowhere (infinite gap)
    }
    // Skimming: walk what is left in short steps.
    const float step = std::max(radius * 0.5f, length / 64.0f);
    for (; along < length; along += step) {
        if (gapAt(along) <= 0.0f) return along / length;
    }
    if (gapAt(length) <= 0.0f) return 1.0f;
    return std::nullopt;
}

}  // namespace engine
