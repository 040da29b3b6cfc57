#include "engine/render/camera/Frustum.h"

#include <glm/vec4.hpp>

namespace engine {

bool OutsideFrustum(const glm::mat4& viewProjection, const Bounds& box) {
    // Bit k of a corner's code: beyond plane k (x < -w, x > w, y < -w, y > w, z < -w, z > w).
    int common = 0x3F;
    for (int i = 0; i < 8; ++i) {
        glm::vec4 corner((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                         (i & 4) ? box.max.z : box.min.z, 1.0f);
        glm::vec4 c = viewProjection * corner;
        int code = (c.x < -c.w ? 1 : 0) | (c.x > c.w ? 2 : 0) | (c.y < -c.w ? 4 : 0) | (c.y > c.w ? 8 : 0) |
                   (c.z < -c.w ? 16 : 0) | (c.z > c.w ? 32 : 0);
        common &= code;
        if (!common) return false;
    }
    return common != 0;
}

}  // namespace engine
