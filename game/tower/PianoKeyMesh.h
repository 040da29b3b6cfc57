#pragma once
// PianoKeyMesh: the mesh of a piano-look ring's key, which prefabs name "pianoKey" with the measures of a
// ring sector ("innerRadius", "outerRadius", "angle", "thickness", "bevel", "gap"; the gap 0.03 unless
// given). A key is a ring sector whose outer top edge is rounded like a key front, with a slim gap of
// constant width on both sides so neighbouring keys show a dark seam.
#include "engine/render/mesh/Mesh.h"

namespace engine {
class MeshLibrary;
}

engine::Mesh BuildPianoKey(float innerRadius, float outerRadius, float angleDegrees, float thickness,
                           float bevel, float gap);
// Adds "pianoKey" to the library, so the game's prefabs can name it.
void AddPianoKeyShape(engine::MeshLibrary& meshes);
