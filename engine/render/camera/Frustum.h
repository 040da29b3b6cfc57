#pragma once
// Frustum culling: whether a box lies wholly outside what a view-projection matrix can see.
#include <glm/mat4x4.hpp>

#include "engine/core/Bounds.h"

namespace engine {

// True when all eight corners of the box are beyond one and the same side of the view volume.
bool OutsideFrustum(const glm::mat4& viewProjection, const Bounds& box);

}  // namespace engine
