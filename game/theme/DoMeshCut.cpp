/*
 * Cuts one piece of a ring into two halves, hands them to the tower to be thrown, and undoes the
 * change when the ring goes. Cut picks the piece and CutMesh slices it, filling two maps keyed by
 * the ring's transform; DespawnPlatform reads both maps, shows the whole piece again and clears
 * them. Slices circulate: TakeSlice draws them from spare_ or parList, the ring's map entry holds
 * them in flight, DespawnPlatform moves them to parList, and OnStartGame returns them to spare_.
 */
#include "game/theme/DoMeshCut.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/scene/MeshRenderer.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/tower/PlatformEntity.h"
#include "game/tower/PlatformManager.h"

void DoMeshCut::Awake() {
    MSingleton<DoMeshCut>::Awake();
    Messenger::AddListener(ConstantVar::Messenger_StartGame, this, &DoMeshCut::OnStartGame);
}

void DoMeshCut::Start() {
    slicer_.Reserve(MeshVertices);
    bePartGmo.reserve(SparesAtStart);
    piecesGmoDic.reserve(SparesAtStart);
    spare_.reserve(2 * SparesAtStart);
    parList.reserve(2 * SparesAtStart);
    // Half of the room reserved above is filled now: 32 slices go into a list with space for 64,
    // so slices made later in play can join without a reallocation.
    for (int i = 0; i < SparesAtStart; ++i) {
        engine::GameObject* slice = MakeSlice();
        slice->SetActive(false);
        // The body a cut sends the half flying with, ready before the slice is first cut into.
        auto* body = slice->AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        spare_.emplace_back(slice);
    }
}

// The counter rises before it is used, so the first slice is "Slice1" and, after the 32 made at
// start, the first one made in play is "Slice33".
engine::GameObject* DoMeshCut::MakeSlice() {
    return engine::ObjectSlicer::MakeSliceObject(scene(), "Slice" + std::to_string(++made_),
                                                 piecesParent.get(), MeshVertices, MeshIndices);
}

void DoMeshCut::OnDestroy() {
    Messenger::RemoveListener(ConstantVar::Messenger_StartGame, this, &DoMeshCut::OnStartGame);
}

void DoMeshCut::Cut(PlatformEntity* pe) {
    if (!pe) return;
    engine::Transform* ring = pe->transform();
    // A ring is cut once until DespawnPlatform forgets it. A second cut would overwrite its map
    // entries and lose track of the first halves and the hidden piece.
    if (bePartGmo.count(ring) && piecesGmoDic.count(ring)) {
        engine::Log::Info("contains key : " + ring->gameObject()->name());
        return;
    }
    pe->Init();
    if (engine::Transform* piece = ChoosePiece(*pe)) CutMesh(ring, piece, pe->isTriggerPlatform);
}

// A trigger ring's part whose yaw, turned on by 112.5 degrees, comes closest to 180 (the first on a tie);
// else the piece a ray from the ring's centre towards the ball's side meets on the pieces' layer.
engine::Transform* DoMeshCut::ChoosePiece(PlatformEntity& pe) {
    if (pe.isTriggerPlatform) {
        engine::Transform* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (const auto& part : pe.platformPartTransforms) {
            if (!part) continue;
            float yaw = part->eulerAngles().y + 112.5f;
            if (yaw < 0.0f) yaw += 360.0f;
            // Parts at yaw 45 and 90 become 157.5 and 202.5, both 22.5 away from 180; the strict
            // comparison below then keeps the one listed first.
            const float distance = std::fabs(yaw - 180.0f);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = part.get();
            }
        }
        return best;
    }
    const engine::Transform* ring = pe.transform();
    auto hit = scene().physics().Raycast(ring->position(), {0, 0, -1}, RayLength, 1 << PlatformLayer);
    return hit && hit->collider ? hit->collider->transform() : nullptr;
}

void DoMeshCut::CutMesh(engine::Transform* ring, engine::Transform* piece, bool isTrigger) {
    // Outside trigger rings the piece must have a collider, on itself or on its first child, and
    // in the latter case the child is what gets cut, hidden and recorded.
    if (!piece->gameObject()->GetComponent<engine::Collider>() && !isTrigger) {
        if (piece->childCount() == 0) return;
        piece = piece->GetChild(0);
        if (!piece->gameObject()->GetComponent<engine::Collider>()) return;
    }
    // Checked before any slice is taken, since TakeSlice removes slices from their lists and an
    // early return after it would drop them.
    const auto* look = piece->gameObject()->GetComponent<engine::MeshRenderer>();
    if (!look || !look->mesh()) return;
    engine::GameObject* front = TakeSlice();
    engine::GameObject* back = TakeSlice();
    slicer_.SliceInto(*piece->gameObject(), ring->position(), {-1, 0, 0}, look->sharedMaterial(), *front,
                      *back);
    Slices& slices = piecesGmoDic[ring];
    size_t kept = 0;
    PlatformManager* tower = PlatformManager::InstanceOrNull();
    for (engine::GameObject* slice : {front, back}) {
        // A slice left inactive by the cut has no half to show, so it goes straight back to the
        // spares.
        if (!slice->activeSelf()) {
            spare_.emplace_back(slice);
            continue;
        }
        if (auto* collider = slice->GetComponent<engine::Collider>()) collider->SetEnabled(false);
        // Halves hang under piecesParent rather than the ring, then take the piece's world pose so
        // they start exactly where the whole stood.
        slice->transform()->SetParent(piecesParent.get(), true);
        slice->transform()->SetPosition(piece->position());
        slice->transform()->SetRotation(piece->rotation());
        auto* body = slice->GetComponent<engine::Rigidbody>();
        // Slices made at start already have a body, while those made in play get theirs here. The
        // settings below are applied either way, because a reused body may keep the state of its
        // last flight.
        if (!body) body = slice->AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        if (tower) tower->DoExplode(body);
        // Filled from slot 0; an unused slot stays null, which DespawnPlatform skips.
        slices[kept++] = slice;
    }
    piece->gameObject()->SetActive(false);
    bePartGmo[ring] = piece->gameObject();
}

// A slice free to be cut into again: one of an earlier run, else one already hidden in this run, else new.
engine::GameObject* DoMeshCut::TakeSlice() {
    for (auto* list : {&spare_, &parList}) {
        // Popping keeps a slice from being handed out twice, and references to slices that no
        // longer exist are dropped along the way.
        while (!list->empty()) {
            engine::Ref<engine::GameObject> slice = list->back();
            list->pop_back();
            if (slice) return slice.get();
        }
    }
    return MakeSlice();
}

void DoMeshCut::DespawnPlatform(engine::Transform* trans) {
    if (!bePartGmo.count(trans) || !piecesGmoDic.count(trans)) return;
    if (const auto* whole = bePartGmo.Find(trans); whole && *whole) (*whole)->SetActive(true);
    bePartGmo.erase(trans);
    for (const auto& slice : *piecesGmoDic.Find(trans)) {
        if (!slice) continue;
        slice->SetActive(false);
        parList.push_back(slice);
    }
    // Erased last, because the loop above walks the array stored in this entry.
    piecesGmoDic.erase(trans);
}

// The slices hidden in the last run are done with; they wait to be cut into again.
void DoMeshCut::OnStartGame() {
    for (const auto& slice : parList) {
        if (slice) spare_.push_back(slice);
    }
    parList.clear();
}
