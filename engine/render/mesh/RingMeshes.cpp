// Ring pieces: a closed cross-section in the (radius, height) plane swept about the y axis.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <vector>

#include "engine/render/mesh/MeshBuilders.h"

namespace engine {
namespace {

// One edge of the cross-section, from a to b, with the outward normals at both ends (equal for a flat edge,
// different along a rounded corner so the rounding shades smoothly). The section runs counter-clockwise.
struct SectionEdge {
    glm::vec2 a, b;
    glm::vec2 normalA, normalB;
};

glm::vec2 OutwardNormal(const glm::vec2& direction) {
    return glm::normalize(glm::vec2(direction.y, -direction.x));
}

void AddFlat(std::vector<SectionEdge>& edges, const glm::vec2& a, const glm::vec2& b) {
    if (glm::distance(a, b) < 1e-6f) return;
    glm::vec2 n = OutwardNormal(b - a);
    edges.push_back({a, b, n, n});
}

void AddCorner(std::vector<SectionEdge>& edges, const glm::vec2& corner, const glm::vec2& inDir,
               const glm::vec2& outDir, const RingEdge& shape) {
    if (shape.cut <= 0.0f) return;
    glm::vec2 entry = corner - inDir * shape.cut;
    glm::vec2 exit = corner + outDir * shape.cut;
    if (shape.roundSteps <= 0) {
        AddFlat(edges, entry, exit);
        return;
    }
    glm::vec2 nIn = OutwardNormal(inDir);
    glm::vec2 nOut = OutwardNormal(outDir);
    glm::vec2 centre = corner - (nIn + nOut) * shape.cut;
    for (int i = 0; i < shape.roundSteps; ++i) {
        float f0 = glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(shape.roundSteps);
        float f1 = glm::half_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(shape.roundSteps);
        glm::vec2 n0 = std::cos(f0) * nIn + std::sin(f0) * nOut;
        glm::vec2 n1 = std::cos(f1) * nIn + std::sin(f1) * nOut;
        edges.push_back({centre + n0 * shape.cut, centre + n1 * shape.cut, n0, n1});
    }
}

// The rectangle [inner, outer] x [-t/2, t/2] with its corners cut; corners in the order inner-bottom,
// outer-bottom, outer-top, inner-top.
std::vector<SectionEdge> CutRectangle(float inner, float outer, float thickness,
                                      const RingEdge (&corners)[4]) {
    float h = thickness * 0.5f;
    const glm::vec2 points[4] = {{inner, -h}, {outer, -h}, {outer, h}, {inner, h}};
    std::vector<SectionEdge> edges;
    for (int k = 0; k < 4; ++k) {
        const glm::vec2& here = points[k];
        const glm::vec2& next = points[(k + 1) % 4];
        const glm::vec2& prev = points[(k + 3) % 4];
        glm::vec2 inDir = glm::normalize(here - prev);
        glm::vec2 outDir = glm::normalize(next - here);
        AddCorner(edges, here, inDir, outDir, corners[k]);
        AddFlat(edges, here + outDir * corners[k].cut, next - outDir * corners[(k + 1) % 4].cut);
    }
    return edges;
}

// Half the angular span at radius r: with a side gap the sides are parallel to the sector's radial edges,
// `gap` inside them, so the span narrows towards the axis.
float HalfSpan(float halfAngle, float gap, float r) {
    if (gap <= 0.0f || r <= 0.0f) return halfAngle;
    return std::max(0.0f, halfAngle - std::asin(std::min(1.0f, gap / r)));
}

glm::vec3 Place(const glm::vec2& section, float theta) {
    return {section.x * std::sin(theta), section.y, section.x * std::cos(theta)};
}

glm::vec3 PlaceNormal(const glm::vec2& n, float theta) {
    return glm::normalize(glm::vec3(n.x * std::sin(theta), n.y, n.x * std::cos(theta)));
}

struct Sweep {
    float halfAngle;
    float gap;
    int steps;
    float Theta(float r, int step) const {
        float half = HalfSpan(halfAngle, gap, r);
        return -half + 2.0f * half * static_cast<float>(step) / static_cast<float>(steps);
    }
};

void AddSurfaces(Mesh& mesh, const std::vector<SectionEdge>& edges, const Sweep& sweep) {
    float perimeter = 0.0f;
    for (const auto& e : edges) perimeter += glm::distance(e.a, e.b);
    float along = 0.0f;
    for (const auto& e : edges) {
        float v0 = along / perimeter;
        along += glm::distance(e.a, e.b);
        float v1 = along / perimeter;
        auto base = static_cast<uint32_t>(mesh.vertices.size());
        for (int j = 0; j <= sweep.steps; ++j) {
            float u = static_cast<float>(j) / static_cast<float>(sweep.steps);
            float ta = sweep.Theta(e.a.x, j);
            float tb = sweep.Theta(e.b.x, j);
            mesh.vertices.push_back({Place(e.a, ta), PlaceNormal(e.normalA, ta), {u, v0}, glm::vec4(1.0f)});
            mesh.vertices.push_back({Place(e.b, tb), PlaceNormal(e.normalB, tb), {u, v1}, glm::vec4(1.0f)});
        }
        for (int j = 0; j < sweep.steps; ++j) {
            uint32_t a = base + 2 * j, b = a + 1, c = a + 3, d = a + 2;
            mesh.indices.insert(mesh.indices.end(), {a, d, c, a, c, b});
        }
    }
}

// Flat end faces: the cross-section (convex) fanned from its first point.
void AddCaps(Mesh& mesh, const std::vector<SectionEdge>& edges, const Sweep& sweep, float inner, float outer,
             float thickness) {
    for (int side = 0; side < 2; ++side) {
        int step = side == 0 ? 0 : sweep.steps;
        float edgeAngle = side == 0 ? -sweep.halfAngle : sweep.halfAngle;
        // Out of the end face: along the sweep's tangent at the sector's edge, away from the sector.
        glm::vec3 tangent(std::cos(edgeAngle), 0.0f, -std::sin(edgeAngle));
        glm::vec3 normal = side == 0 ? -tangent : tangent;
        auto base = static_cast<uint32_t>(mesh.vertices.size());
        for (const auto& e : edges) {
            glm::vec2 uv((e.a.x - inner) / (outer - inner), e.a.y / thickness + 0.5f);
            mesh.vertices.push_back({Place(e.a, sweep.Theta(e.a.x, step)), normal, uv, glm::vec4(1.0f)});
        }
        auto count = static_cast<uint32_t>(edges.size());
        for (uint32_t i = 1; i + 1 < count; ++i) {
            if (side == 0) {
                mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
            } else {
                mesh.indices.insert(mesh.indices.end(), {base, base + i + 1, base + i});
            }
        }
    }
}

Mesh SweepSection(const std::vector<SectionEdge>& edges, float inner, float outer, float angleDegrees,
                  float thickness, float gap) {
    Sweep sweep{glm::radians(angleDegrees) * 0.5f, gap,
                std::max(1, static_cast<int>(std::ceil(angleDegrees / 4.0f)))};
    Mesh mesh;
    AddSurfaces(mesh, edges, sweep);
    AddCaps(mesh, edges, sweep, inner, outer, thickness);
    mesh.MarkChanged();
    return mesh;
}

// A cut never eats more than just under half of the shorter side, so the section stays a proper polygon.
RingEdge LimitCut(RingEdge edge, float inner, float outer, float thickness) {
    edge.cut = std::clamp(edge.cut, 0.0f, 0.49f * std::min(outer - inner, thickness));
    return edge;
}

}  // namespace

Mesh BuildRingPiece(const RingSection& section, float angleDegrees, float gap) {
    const float inner = section.innerRadius, outer = section.outerRadius, thickness = section.thickness;
    const RingEdge corners[4] = {LimitCut(section.innerBottom, inner, outer, thickness),
                                 LimitCut(section.outerBottom, inner, outer, thickness),
                                 LimitCut(section.outerTop, inner, outer, thickness),
                                 LimitCut(section.innerTop, inner, outer, thickness)};
    auto edges = CutRectangle(inner, outer, thickness, corners);
    // The gap may not swallow the piece: keep at least a tenth of the span at the inner edge.
    float innerHalf = glm::radians(angleDegrees) * 0.5f;
    float maxGap = inner > 0.0f ? inner * std::sin(innerHalf * 0.9f) : 0.0f;
    Mesh mesh = SweepSection(edges, inner, outer, angleDegrees, thickness, std::min(gap, maxGap));
    mesh.name = "ringSector";
    return mesh;
}

Mesh BuildRingSector(float innerRadius, float outerRadius, float angleDegrees, float thickness, float bevel,
                     float gap) {
    const RingEdge cut{bevel, 0};
    return BuildRingPiece({innerRadius, outerRadius, thickness, cut, cut, cut, cut}, angleDegrees, gap);
}

}  // namespace engine
