/*
 * Gathers what one ring piece is made of, so that bounces, recolouring and restoring work from
 * ready lists instead of searching the hierarchy. Awake calls Init, and until that has run the
 * other methods have nothing to act on. BeHit and Reset drive the colour parts, BeforeShock and
 * BeShock swap materials through SetMaterials, and RestoreParts puts the segments back at the
 * poses Init stored. The methods that run later skip references that have become empty.
 */
#include "game/tower/PlatformEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/scene/MeshRenderer.h"
#include "game/audio/PianoKey.h"
#include "game/core/ConstantVar.h"
#include "game/tower/PlatformChangeColor.h"
#include "game/tower/PlatformManager.h"
#include "game/tower/PlatformPartAnimator.h"
#include "game/tower/PlatformRotate.h"
#include "game/tower/UpAndDownPart.h"

namespace {

// The true argument takes in inactive objects as well, which matters because Reset hides the
// colour parts before Init gathers the colliders and renderers.
template <class T>
std::vector<engine::Ref<T>> RefsInChildren(const engine::GameObject& root) {
    std::vector<engine::Ref<T>> out;
    for (T* c : root.GetComponentsInChildren<T>(true)) out.emplace_back(c);
    return out;
}

}  // namespace

void PlatformEntity::Awake() {
    Init();
}

void PlatformEntity::Init() {
    // A second pass would append every part to the lists again and record the poses of the moment
    // as rest poses.
    if (isInit) return;
    engine::Transform* root = transform();
    for (engine::Transform* part : root->children()) {
        part->ReserveChildren(part->childCount() + 4);  // the marks of bounces are laid on the parts
        auto* body = part->gameObject()->GetComponent<engine::Rigidbody>();
        if (!body) body = part->gameObject()->AddComponent<engine::Rigidbody>();
        // Kinematic and without gravity, a segment stays where the ring puts it until something
        // releases its body.
        body->isKinematic = true;
        body->useGravity = false;
        platformFlyRigList.emplace_back(body);
        // A drop effect stays on the key it fell on until the ring goes: room for it now, when the pool
        // makes the ring, so a hit in play does not grow the key's children.
        part->ReserveChildren(part->childCount() + 2);
    }
    platformAnimator = RefsInChildren<PlatformPartAnimator>(*gameObject());
    platformChangeColor = RefsInChildren<PlatformChangeColor>(*gameObject());
    // Must follow the filling of platformChangeColor, the list Reset walks.
    Reset();
    isInit = true;
    mTrans = root;
    colliders = RefsInChildren<engine::Collider>(*gameObject());
    platformRotateList = RefsInChildren<PlatformRotate>(*gameObject());
    for (const auto& collider : colliders) {
        PlatformColliders.push_back(collider);
        collider->isTrigger = true;
    }
    for (engine::Transform* part : root->children()) {
        platformPartTransforms.emplace_back(part);
        // Poses are kept in local space, so they hold wherever the ring is placed or turned.
        platformPartOriPos[part] = part->localPosition();
        platformPartOriRot[part] = part->localRotation();
    }
    pianoKeyArr = RefsInChildren<PianoKey>(*gameObject());
    platformVerticalMoveList = RefsInChildren<PlatformVerticalMove>(*gameObject());
    SortRenderers();
}

// Renderers tagged Tag_Success enter no list, so material changes pass them by. Any tag other than
// normal or fail lands in the trigger list.
void PlatformEntity::SortRenderers() {
    for (engine::MeshRenderer* r : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::GameObject& owner = *r->gameObject();
        if (owner.CompareTag(ConstantVar::Tag_Success)) continue;
        if (owner.CompareTag(ConstantVar::Tag_Normal)) {
            normalRenderer.emplace_back(r);
        } else if (owner.CompareTag(ConstantVar::Tag_Fail)) {
            failRenderer.emplace_back(r);
        } else {
            triggerRenderer.emplace_back(r);
        }
        oriMaterials_[r] = r->sharedMaterial();
    }
}

void PlatformEntity::BeHit() {
    // Starting from 0 the index runs 1, 2, 0, 1, so the first bounce shows colors[1].
    index += 1;
    if (index > 2) index = 0;
    for (const auto& c : platformChangeColor) {
        if (c) c->ChangeColor(index);
    }
    for (const auto& a : platformAnimator) {
        if (a) a->Play();
    }
}

void PlatformEntity::Reset() {
    for (const auto& c : platformChangeColor) {
        if (c) c->ResetColor();
    }
}

void PlatformEntity::SetMaterials(const std::vector<engine::Ref<engine::MeshRenderer>>& renderers,
                                  const std::shared_ptr<engine::Material>& material) {
    for (const auto& r : renderers) {
        if (!r) continue;
        // A scene that sets no ring material keeps the piece's own look.
        const auto& use = material ? material : oriMaterials_[r.get()];
        if (use) r->SetSharedMaterial(use);
    }
}

void PlatformEntity::BeforeShock() {
    PlatformManager* tower = PlatformManager::InstanceOrNull();
    SetMaterials(normalRenderer, tower ? tower->normalPlatformMat : nullptr);
    SetMaterials(failRenderer, tower ? tower->failPlatformMat : nullptr);
    SetMaterials(triggerRenderer, tower ? tower->triggerPlatformMat : nullptr);
}

void PlatformEntity::BeShock() {
    PlatformManager* tower = PlatformManager::InstanceOrNull();
    // The check for the smash material is needed here: handed an empty one, SetMaterials would put
    // the piece's own materials back.
    if (!tower || !tower->beShockPlatformMat) return;
    for (const auto* list : {&normalRenderer, &failRenderer, &triggerRenderer}) {
        SetMaterials(*list, tower->beShockPlatformMat);
    }
}

void PlatformEntity::RestoreParts() {
    // Bodies turn kinematic first, so physics no longer moves the segments once their poses are
    // written. Materials are not touched here; BeforeShock resets those.
    for (const auto& body : platformFlyRigList) {
        if (body) body->isKinematic = true;
    }
    for (const auto& part : platformPartTransforms) {
        if (!part) continue;
        part->SetLocalPosition(platformPartOriPos[part.get()]);
        part->SetLocalRotation(platformPartOriRot[part.get()]);
    }
    for (const auto& collider : colliders) {
        if (collider) collider->SetEnabled(true);
    }
}
