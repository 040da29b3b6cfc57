#pragma once
// SphereSweep: where a sphere moving along a straight line first touches a collider's shape.
//
// It advances conservatively: a sphere may always move as far as its gap to the shape without touching it,
// so steps of that length close in on the first touch from outside and never step over the shape, however
// thin it is or however far the sphere moves. A path that only skims the shape closes in slowly; after a
// few dozen steps the rest of it is walked in steps of half the radius.
#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/WorldPose.h"

namespace engine {

class Collider;

// The part of the way from `from` to `to` (0 at `from`, 1 at `to`) at which a sphere of `radius` first
// touches the collider placed at `pose`, or none when it never does on the way.
std::optional<float> SweepSphere(const Collider& collider, const WorldPose& pose, const Vector3& from,
                                 const Vector3& to, float radius);

// How close to the shape the sweep stops a sphere that goes on into it, in world units.
float SweepTolerance(float radius);

}  // namespace engine
