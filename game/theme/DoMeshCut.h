#pragma once
// DoMeshCut: when a ring explodes, the piece the ball was over is cut in two along the tower's axis and the
// halves are sent flying with the rest of the ring; the whole piece hides meanwhile and shows again when the
// ring is removed. Trigger rings give up the part that faces the ball; other rings the piece a ray from the
// axis towards the ball meets.
//
// The halves are kept: hidden once their ring is removed and cut into again by a later ring, so cutting in
// play creates no objects once as many halves have been in flight at once as will be.
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/scene/ObjectSlicer.h"
#include "game/core/Singletons.h"
#include "game/tower/RingMap.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class PlatformEntity;

class DoMeshCut : public MSingleton<DoMeshCut> {
    ENGINE_COMPONENT(DoMeshCut)

    DoMeshCut() = default;
    DoMeshCut(const DoMeshCut& other) : MSingleton<DoMeshCut>(other), piecesParent(other.piecesParent) {}

    static constexpr float RayLength = 10.0f;
    // Room taken at start: halves in flight at once on a fast fall, and the size of the largest key mesh.
    static constexpr int SparesAtStart = 32;
    static constexpr size_t MeshVertices = 768, MeshIndices = 2304;
    static constexpr int PlatformLayer = 8;
    using Slices = std::array<engine::Ref<engine::GameObject>, 2>;

    engine::Ref<engine::Transform> piecesParent;           // holds the slices
    RingMap<engine::Ref<engine::GameObject>> bePartGmo;    // ring -> the whole piece that was cut and hidden
    RingMap<Slices> piecesGmoDic;                          // ring -> its slices
    std::vector<engine::Ref<engine::GameObject>> parList;  // hidden slices, waiting for the next run

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Cut(PlatformEntity* pe);
    void DespawnPlatform(engine::Transform* trans);
    void OnStartGame();

private:
    engine::Transform* ChoosePiece(PlatformEntity& pe);
    void CutMesh(engine::Transform* ring, engine::Transform* piece, bool isTrigger);
    engine::GameObject* TakeSlice();
    engine::GameObject* MakeSlice();

    engine::ObjectSlicer slicer_;
    std::vector<engine::Ref<engine::GameObject>> spare_;  // slices free to be cut into again
    int made_ = 0;
};
