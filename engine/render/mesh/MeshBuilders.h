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
// outerRadius off the axis and from y = -thickness/2 to +thickness/2, its long edges cut by `bevel`.
Mesh BuildRingSector(float innerRadius, float outerRadius, float angleDegrees, float thickness, float bevel);
// A ring sector shaped as a piano key: its outer top edge is rounded like a key front and a slim `gap` of
// constant width is left on both sides, so neighbouring keys show a dark seam.
Mesh BuildPianoKey(float innerRadius, float outerRadius, float angleDegrees, float thickness, float bevel,
                   float gap);
// Stands on the origin and rises `height` along +y.
Mesh BuildCylinder(float radius, float height, int segments);
// Centred on the origin.
Mesh BuildBox(const glm::vec3& size);
// Centred on the origin; `segments` around the equator, half as many from pole to pole.
Mesh BuildSphere(float radius, int segments);
// In the x-y plane, centred, facing -z (towards a camera in front of it); uv (0,0) at the lower left.
Mesh BuildQuad(const glm::vec2& size);

// Builds the mesh a descriptor names. The descriptor must be valid (see MeshDescriptor::Validate).
Mesh BuildMesh(const MeshDescriptor& descriptor);

}  // namespace engine
