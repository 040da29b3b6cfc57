#pragma once
// The volume a closed mesh encloses, by the divergence theorem, for the mesh and slicer tests. It is
// positive only when every triangle is wound with its face pointing out of the solid.
#include <glm/geometric.hpp>

#include "engine/render/mesh/Mesh.h"

namespace engine::mesh_test {

inline double SignedVolume(const Mesh& mesh) {
    double volume = 0.0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        glm::dvec3 a = mesh.vertices[mesh.indices[i]].position;
        glm::dvec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        glm::dvec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return volume;
}

}  // namespace engine::mesh_test
