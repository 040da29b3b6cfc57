#pragma once
// Checks of a built mesh for the mesh, slicer and piece tests: the volume a closed mesh encloses, by the
// divergence theorem (positive only when every triangle is wound with its face pointing out of the solid),
// well-formed data, and the height of a piece's front.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// Triangles whose indices are in range, normals of unit length, and each face turned the same way as the
// normals of its corners, none a sliver.
inline void ExpectWellFormed(const Mesh& mesh) {
    ASSERT_FALSE(mesh.vertices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
    for (const Vertex& v : mesh.vertices) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(glm::length(face), 1e-7f) << "triangle " << i / 3;
        glm::vec3 average = a.normal + b.normal + c.normal;
        ASSERT_GT(glm::dot(face, average), 0.0f) << "triangle " << i / 3;
    }
}

// The top of a ring piece's front face along its centre line (x = 0), where it meets the outer radius: a
// rounded front keeps it well below the piece's top.
inline float FrontTopAtCentre(const Mesh& mesh, float outerRadius) {
    float top = -1e9f;
    for (const Vertex& v : mesh.vertices) {
        if (std::abs(v.position.x) < 1e-4f && v.position.z > outerRadius - 1e-3f)
            top = std::max(top, v.position.y);
    }
    return top;
}

}  // namespace engine::mesh_test
