/*
 * Grows boxes by points and refits them around their transformed corners.
 */
#include "engine/core/Bounds.h"

#include <glm/common.hpp>

namespace engine {

void Bounds::Encapsulate(const glm::vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
}

Bounds Bounds::Transformed(const glm::mat4& m) const {
    Bounds out;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the sides: 5 (binary 101) gives max.x, min.y, max.z.
        glm::vec3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
        glm::vec3 moved = glm::vec3(m * glm::vec4(corner, 1.0f));
        if (i == 0) {
            // Starting from the first corner keeps the default box at the origin out of the
            // result.
            out.min = out.max = moved;
        } else {
            out.Encapsulate(moved);
        }
    }
    return out;
}

}  // namespace engine
