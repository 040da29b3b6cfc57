#pragma once
// Procedural meshes for the shapes prefabs name. Conventions: y up, x right, z forward; triangles are wound
// so that the usual cross product (b - a) x (c - a) points out of the solid, and every normal is of unit
// length.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/MeshDescriptor.h"

namespace engine {

// A piece of a ring: centred on +z, spanning -angle/2..+angle/2 (degrees) about y, from innerRadius to
// outerRadius off the axis and from y = -thickness/2 to +thickness/2, its long edges cut by `bevel`. A
// `gap` leaves a slim seam of constant width on both sides: the sides run parallel to the sector's radial
// edges, `gap` inside them (at most so much that a tenth of the span stays at the inner edge).
Mesh BuildRingSector(float innerRadius, float outerRadius, float angleDegrees, float thickness, float bevel,
                     float gap = 0.0f);

// How one long edge of a ring piece is shaped: cut back `cut` along both faces that meet there, in a
// straight bevel (roundSteps 0) or a quarter circle of that many steps. A cut never takes more than just
// under half of the shorter side of the section.
struct RingEdge {
    float cut = 0.0f;
    int roundSteps = 0;
};
// The cross-section of a ring piece: its radii, thickness and four long edges.
struct RingSection {
    float innerRadius = 1.5f;
    float outerRadius = 4.5f;
    float thickness = 0.8f;
    RingEdge innerBottom, outerBottom, outerTop, innerTop;
};
// The section swept about y like BuildRingSector (which is this with four equal straight cuts), so a
// program can shape its own ring pieces (a rounded front, a sharp inner edge).
Mesh BuildRingPiece(const RingSection& section, float angleDegrees, float gap);
// Stands on the origin and rises `height` along +y.
Mesh BuildCylinder(float radius, float height, int segments);
// Centred on the origin.
Mesh BuildBox(const glm::vec3& size);
// Centred on the origin; `segments` around the equator, half as many from pole to pole.
Mesh BuildSphere(float radius, int segments);
// In the x-y plane, centred, facing -z (towards a camera in front of it); uv (0,0) at the lower left.
Mesh BuildQuad(const glm::vec2& size);

// Builds the mesh of the descriptor's engine shape (an added shape is built by the mesh library, which knows
// its builder). The descriptor must be valid (see MeshDescriptor::Validate).
Mesh BuildMesh(const MeshDescriptor& descriptor);

}  // namespace engine
