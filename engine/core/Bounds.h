#pragma once
// Bounds: an axis-aligned box, for the extent of a mesh and of a renderer in the world.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    bool Contains(const glm::vec3& p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
    }
    // Grows the box to hold p.
    void Encapsulate(const glm::vec3& p);
    // The box that holds this one after the transform `m` (all eight corners moved).
    Bounds Transformed(const glm::mat4& m) const;
};

}  // namespace engine
