#pragma once
// RaycastHit: what a ray met first: the collider, the world point and surface normal there, and the distance
// along the ray. The collider pointer is good until the end of the frame (destruction is deferred to then).
#include "engine/core/Math.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0.0f;
};

}  // namespace engine
