/*
 * Tracks which ring the ball faces and wires the tower into the game's messages. Awake subscribes
 * the start, pass, smash and revive handlers, and OnDestroy removes the same four. A story run
 * finds the current ring by an index into currPlatforms, an endless run takes the head of
 * platformsQueue. The other methods are helpers that find a ring's entity, spawn pieces and column
 * segments from the platform pool, and use this object's transform when a parent is unset.
 */
#include "game/tower/PlatformManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"
#include "game/tower/PlatformEntity.h"
#include "game/tower/PlatformPath.h"

// These members are static and outlive the component, so a new tower does not clear them by
// itself.
void PlatformManager::ResetStaticState() {
    currPlatforms.clear();
    currPlatformIndex = 0;
    platformsQueue.clear();
}

void PlatformManager::Awake() {
    MSingleton::Awake();
    PlatformPath::Bind(scene().services().resources, &scene().random());
    Messenger::AddListener(ConstantVar::Messenger_StartGame, this, &PlatformManager::Init);
    Messenger::AddListener(ConstantVar::Messenger_PassPlatform, this, &PlatformManager::DestroyCurrPlatform);
    Messenger::AddListener(ConstantVar::Messenger_PassPlatform_Shock, this,
                           &PlatformManager::DestroyCurrPlatform_Showck);
    Messenger::AddListener(ConstantVar::Messenger_Revive, this, &PlatformManager::Revive);
}

void PlatformManager::OnDestroy() {
    Messenger::RemoveListener(ConstantVar::Messenger_StartGame, this, &PlatformManager::Init);
    Messenger::RemoveListener(ConstantVar::Messenger_PassPlatform, this,
                              &PlatformManager::DestroyCurrPlatform);
    Messenger::RemoveListener(ConstantVar::Messenger_PassPlatform_Shock, this,
                              &PlatformManager::DestroyCurrPlatform_Showck);
    Messenger::RemoveListener(ConstantVar::Messenger_Revive, this, &PlatformManager::Revive);
    // Unbinds only while the catalogue still points at this scene's resources; if another tower
    // has bound its own since, that binding stays.
    if (PlatformPath::IsBoundTo(scene().services().resources)) PlatformPath::Bind(nullptr, nullptr);
}

engine::Transform* PlatformManager::GetCurrPlatform() const {
    if (GameController::CurrGameType() == GameType::Endless) {
        return platformsQueue.empty() ? nullptr : platformsQueue.front().get();
    }
    // The index may stand past the last entry, and an entry may have lost its object; both give
    // null.
    if (currPlatformIndex < 0 || currPlatformIndex >= static_cast<int>(currPlatforms.size())) return nullptr;
    engine::GameObject* entry = currPlatforms[static_cast<size_t>(currPlatformIndex)].get();
    return entry ? entry->transform() : nullptr;
}

engine::Vector3 PlatformManager::GetCurrPlatformPos() const {
    engine::Transform* current = GetCurrPlatform();
    // Without a current ring the answer is a point far below, not an error; a caller that must
    // tell the two apart should test GetCurrPlatform.
    return current ? current->position() : engine::Vector3(0.0f, -9999999.0f, 0.0f);
}

float PlatformManager::GetProcess() const {
    if (GameController::CurrGameType() == GameType::Endless) return endless.GetProcess();
    return story.GetProcess();
}

// Looks in the recorded map first, then on the ring itself. An entity found or added on the ring
// is returned without being recorded, so the next call searches the ring again.
PlatformEntity* PlatformManager::EntityOf(engine::Transform* ring, bool addIfMissing) {
    if (!ring) return nullptr;
    auto it = platformTransEntityDic.find(ring);
    if (it != platformTransEntityDic.end() && it->second) return it->second.get();
    auto* entity = ring->gameObject()->GetComponent<PlatformEntity>();
    if (!entity && addIfMissing) entity = ring->gameObject()->AddComponent<PlatformEntity>();
    return entity;
}

engine::Transform* PlatformManager::CylindersParent() {
    return cylindersParent ? cylindersParent.get() : transform();
}

engine::Transform* PlatformManager::TriggerPlatformParent() {
    return triggerPlatformParent ? triggerPlatformParent.get() : transform();
}

engine::Transform* PlatformManager::SpawnPlatformPiece(std::string_view path) {
    if (path.empty()) return nullptr;  // the catalogue has logged the empty folder
    PoolController* pools = PoolController::Instance();
    engine::Transform* piece = pools ? pools->SpawnItem(path, ConstantVar::Pool_Platform) : nullptr;
    if (!piece) {
        engine::Log::Error("PlatformManager: cannot place \"" + std::string(path) +
                           "\": the piece is missing or broken");
    }
    return piece;
}

engine::Transform* PlatformManager::SpawnColumnSegment(std::string_view path) {
    engine::Transform* segment = SpawnPlatformPiece(path);
    if (!segment) return nullptr;
    segment->SetParent(CylindersParent(), false);
    // A pooled segment may still carry the turn and scale of its last use, so both are reset. The
    // position is left to the caller.
    segment->SetLocalRotation({1.0f, 0.0f, 0.0f, 0.0f});
    segment->SetLocalScale({1.0f, 1.0f, 1.0f});
    return segment;
}

void PlatformManager::StopPositionTween(engine::Transform* ring) {
    // A piece that arrives with a position tween on its root would drift off its place in the tower.
    auto* tween = ring ? ring->gameObject()->GetComponent<PartTween>() : nullptr;
    // Tweens of any other property keep running, since they do not shift the ring's place.
    if (!tween || tween->property != PartTween::Property::LocalPosition) return;
    tween->StopAllRoutines();
    tween->SetEnabled(false);
}

const engine::AnimationCurve& PlatformManager::MovingPartCurve() {
    // Static because a reference is returned: a local curve would be gone by the time the caller
    // read it.
    static const engine::AnimationCurve none;
    PlatformManager* tower = InstanceOrNull();
    return tower ? tower->platformRotateCurve : none;
}
