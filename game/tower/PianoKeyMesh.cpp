/*
 * Builds a key as a ring piece with a rounded front edge, and registers that builder with the mesh
 * library under the name prefabs use.
 */
#include "game/tower/PianoKeyMesh.h"

#include <algorithm>

#include "engine/render/mesh/MeshBuilders.h"
#include "engine/render/mesh/MeshLibrary.h"

namespace {

constexpr float kDefaultGap = 0.03f;
// The key front is rounded over at least this share of the key's thickness, in six steps.
constexpr float kFrontShare = 0.35f;
constexpr int kFrontSteps = 6;

}  // namespace

engine::Mesh BuildPianoKey(float innerRadius, float outerRadius, float angleDegrees, float thickness,
                           float bevel, float gap) {
    const engine::RingEdge cut{bevel, 0};
    // At thickness 0.2 and bevel 0.02 the front takes 0.07, as 0.35 * 0.2 is the larger; a bevel
    // above that share wins instead.
    const engine::RingEdge front{std::max(bevel, kFrontShare * thickness), kFrontSteps};
    engine::Mesh mesh = engine::BuildRingPiece({innerRadius, outerRadius, thickness, cut, cut, front, cut},
                                               angleDegrees, gap);
    mesh.name = "pianoKey";
    return mesh;
}

void AddPianoKeyShape(engine::MeshLibrary& meshes) {
    engine::AddedMeshShape key;
    key.name = "pianoKey";
    key.defaults = engine::DefaultMeshDescriptor(engine::MeshShape::RingSector);
    // Set after the ring sector's defaults are copied in, which would otherwise overwrite it.
    key.defaults.gap = kDefaultGap;
    key.build = [](const engine::MeshDescriptor& d) {
        return BuildPianoKey(d.innerRadius, d.outerRadius, d.angle, d.thickness, d.bevel, d.gap);
    };
    meshes.AddShape(std::move(key));
}
