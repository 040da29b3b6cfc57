// Cylinder, box, sphere and quad, plus the descriptor dispatch.
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/render/mesh/MeshBuilders.h"

namespace engine {
namespace {

// Appends a fan of segments + 2 vertices: the centre, then a rim whose last point repeats the
// first. The rim is not shared with the cylinder's wall, because its normals point along y and the
// edge has to shade sharply. `segments` divides the angle, so it must be at least 1.
void AddDisc(Mesh& mesh, float radius, float y, int segments, bool facingUp) {
    glm::vec3 normal(0.0f, facingUp ? 1.0f : -1.0f, 0.0f);
    auto centre = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({{0.0f, y, 0.0f}, normal, {0.5f, 0.5f}, glm::vec4(1.0f)});
    for (int i = 0; i <= segments; ++i) {
        float theta = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        float s = std::sin(theta), c = std::cos(theta);
        mesh.vertices.push_back(
            {{radius * s, y, radius * c}, normal, {0.5f + 0.5f * s, 0.5f + 0.5f * c}, glm::vec4(1.0f)});
    }
    for (int i = 0; i < segments; ++i) {
        uint32_t a = centre + 1 + static_cast<uint32_t>(i), b = a + 1;
        // Theta runs from +z towards +x, so centre, a, b is counter-clockwise seen from above; the
        // lower disc swaps a and b to face down.
        if (facingUp) {
            mesh.indices.insert(mesh.indices.end(), {centre, a, b});
        } else {
            mesh.indices.insert(mesh.indices.end(), {centre, b, a});
        }
    }
}

}  // namespace

// Stands on y = 0 and reaches up to `height`, rather than being centred on the origin. The wall's
// first and last columns share a position but not a u (0 and 1), so the texture wraps once without
// running backwards in the last quad.
Mesh BuildCylinder(float radius, float height, int segments) {
    Mesh mesh;
    mesh.name = "cylinder";
    for (int i = 0; i <= segments; ++i) {
        float u = static_cast<float>(i) / static_cast<float>(segments);
        float theta = glm::two_pi<float>() * u;
        glm::vec3 normal(std::sin(theta), 0.0f, std::cos(theta));
        mesh.vertices.push_back({normal * radius, normal, {u, 0.0f}, glm::vec4(1.0f)});
        mesh.vertices.push_back(
            {normal * radius + glm::vec3(0.0f, height, 0.0f), normal, {u, 1.0f}, glm::vec4(1.0f)});
    }
    for (int i = 0; i < segments; ++i) {
        // Each column holds a bottom and a top vertex, so column i starts at 2i: for i = 3, a = 6
        // and b = 7 are its bottom and top, d = 8 and c = 9 the next column's.
        uint32_t a = 2 * static_cast<uint32_t>(i), b = a + 1, c = a + 3, d = a + 2;
        mesh.indices.insert(mesh.indices.end(), {a, d, c, a, c, b});
    }
    AddDisc(mesh, radius, height, segments, true);
    AddDisc(mesh, radius, 0.0f, segments, false);
    mesh.MarkChanged();
    return mesh;
}

// Centred on the origin, with four vertices of its own for each face, since a corner shared by
// three faces could not hold three flat normals.
Mesh BuildBox(const glm::vec3& size) {
    // Each face: its normal n and two edge directions u, v with u x v = n.
    struct Face {
        glm::vec3 n, u, v;
    };
    const Face faces[6] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    glm::vec3 half = size * 0.5f;
    Mesh mesh;
    mesh.name = "box";
    for (const Face& f : faces) {
        auto base = static_cast<uint32_t>(mesh.vertices.size());
        const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners) {
            // The sum is a corner of the cube from -1 to 1, scaled per axis: with size (2, 4, 6),
            // the first corner of the +x face is (1, -1, -1) * (1, 2, 3) = (1, -2, -3).
            glm::vec3 p = (f.n + f.u * c.x + f.v * c.y) * half;
            mesh.vertices.push_back({p, f.n, (c + 1.0f) * 0.5f, glm::vec4(1.0f)});
        }
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh.MarkChanged();
    return mesh;
}

Mesh BuildSphere(float radius, int segments) {
    // Two rings are the least that work: with one, both triangles of each quad would be dropped as
    // touching a pole.
    int rings = std::max(2, segments / 2);
    Mesh mesh;
    mesh.name = "sphere";
    for (int k = 0; k <= rings; ++k) {
        float v = static_cast<float>(k) / static_cast<float>(rings);
        float phi = glm::pi<float>() * v;  // 0 at the top pole
        for (int i = 0; i <= segments; ++i) {
            float u = static_cast<float>(i) / static_cast<float>(segments);
            float theta = glm::two_pi<float>() * u;
            glm::vec3 n(std::sin(phi) * std::sin(theta), std::cos(phi), std::sin(phi) * std::cos(theta));
            mesh.vertices.push_back({n * radius, glm::normalize(n), {u, 1.0f - v}, glm::vec4(1.0f)});
        }
    }
    // A row has one vertex more than there are segments, for the texture seam; with 24 segments,
    // vertex i of row k is k * 25 + i.
    auto row = static_cast<uint32_t>(segments + 1);
    for (int k = 0; k < rings; ++k) {
        for (int i = 0; i < segments; ++i) {
            uint32_t upper = static_cast<uint32_t>(k) * row + static_cast<uint32_t>(i);
            uint32_t lower = upper + row;
            // The quad between two rows; the triangle that would collapse at a pole is left out.
            if (k + 1 < rings) mesh.indices.insert(mesh.indices.end(), {lower, lower + 1, upper + 1});
            if (k > 0) mesh.indices.insert(mesh.indices.end(), {lower, upper + 1, upper});
        }
    }
    mesh.MarkChanged();
    return mesh;
}

Mesh BuildQuad(const glm::vec2& size) {
    glm::vec2 h = size * 0.5f;
    glm::vec3 n(0.0f, 0.0f, -1.0f);
    Mesh mesh;
    mesh.name = "quad";
    mesh.vertices = {
        {{-h.x, -h.y, 0.0f}, n, {0, 0}, glm::vec4(1.0f)},
        {{h.x, -h.y, 0.0f}, n, {1, 0}, glm::vec4(1.0f)},
        {{h.x, h.y, 0.0f}, n, {1, 1}, glm::vec4(1.0f)},
        {{-h.x, h.y, 0.0f}, n, {0, 1}, glm::vec4(1.0f)},
    };
    // Both triangles wind clockwise in the xy plane, which makes them face -z, in line with the
    // normal.
    mesh.indices = {0, 2, 1, 0, 3, 2};
    mesh.MarkChanged();
    return mesh;
}

// Looks at `shape` alone and ignores `addedShape`, so MeshLibrary::Get calls an added shape's own
// builder instead. Measures are passed on unchecked; Get validates them beforehand.
Mesh BuildMesh(const MeshDescriptor& d) {
    switch (d.shape) {
        case MeshShape::RingSector:
            return BuildRingSector(d.innerRadius, d.outerRadius, d.angle, d.thickness, d.bevel, d.gap);
        case MeshShape::Cylinder:
            return BuildCylinder(d.radius, d.height, d.segments);
        case MeshShape::Box:
            return BuildBox(d.size);
        case MeshShape::Sphere:
            return BuildSphere(d.radius, d.segments);
        case MeshShape::Quad:
            return BuildQuad(glm::vec2(d.size));
    }
    // Reached only when `shape` holds a value outside the enum; the result is an empty mesh.
    return Mesh{};
}

}  // namespace engine
