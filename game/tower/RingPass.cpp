/*
 * Takes the story tower's current ring out of play, either straight back to the pool with a break
 * effect or by throwing its parts about and restoring them after a delay. PassStoryPlatform picks
 * the way, then moves the tower's index on and asks for the next ring. A flying ring is listed in
 * destroyingPlatformEntities from DestroyPlatformMethod until RestorePlatform drops it or Clear
 * empties the list.
 */
#include "game/tower/RingPass.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/scene/MeshRenderer.h"
#include "game/audio/PianoKey.h"
#include "game/ball/Ball.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/pool/PoolManager.h"
#include "game/theme/DoMeshCut.h"
#include "game/theme/ParticleSystemController.h"
#include "game/theme/PlatformBreakEffect.h"
#include "game/tower/PlatformCylinders.h"
#include "game/tower/PlatformEntity.h"
#include "game/tower/PlatformManager.h"
#include "game/tower/PlatformRotate.h"
#include "game/tower/TowerTheme.h"
#include "game/tower/UpAndDownPart.h"

namespace {

constexpr float kRestoreDelay = 0.8f;

void StartMovingParts(PlatformEntity& entity) {
    for (const auto& rotate : entity.platformRotateList) {
        if (rotate) rotate->StartRotate();
    }
    for (const auto& move : entity.platformVerticalMoveList) {
        if (move) move->StartMove();
    }
}

}  // namespace

void RingPass::PassStoryPlatform(PlatformManager& tower, int continuousCount, bool isShock) {
    engine::Transform* current = tower.GetCurrPlatform();
    if (!current) return;  // past the goal ring: nothing is left to pass
    if (ThemeBreaksRings()) {
        BreakPlatform(tower, current, continuousCount);
    } else {
        if (continuousCount >= 3 && isShock) {
            PlatformEntity* entity = tower.EntityOf(current, true);
            // Init runs here and again in DestroyPlatformMethod below, so it has to bear being
            // called twice for one pass.
            entity->Init();
            entity->BeShock();
        } else if (auto* effects = ParticleSystemController::InstanceOrNull()) {
            effects->ShowCutEffect();
        }
        DestroyPlatformMethod(tower, current);
    }
    // Both branches end here, so a pass moves the index by one; with no current ring the early
    // return leaves it alone.
    PlatformManager::currPlatformIndex += 1;
    tower.story.BornNextPlatform(tower);
}

void RingPass::BreakPlatform(PlatformManager& tower, engine::Transform* ring, int continuousCount) {
    tower.DespawnDropEffect(ring);
    if (SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Platform)) pool->Despawn(ring);
    if (auto* pillars = PlatformCylinders::InstanceOrNull()) pillars->Despawn(ring);
    if (auto* effect = PlatformBreakEffect::InstanceOrNull()) {
        if (continuousCount < 3) {
            effect->ShowBreakEffect(ring);
        } else {
            effect->ShowSuperBreakEffect(ring);
        }
    }
}

void RingPass::DestroyPlatformMethod(PlatformManager& tower, engine::Transform* ring) {
    PlatformEntity* entity = tower.EntityOf(ring, true);
    entity->Init();
    destroyingPlatformEntities.emplace_back(entity);
    for (const auto& key : entity->pianoKeyArr) {
        if (key) key->DestroyPlatform();
    }
    for (const auto& rotate : entity->platformRotateList) {
        if (rotate) rotate->StopRotate();
    }
    for (const auto& move : entity->platformVerticalMoveList) {
        if (move) move->StopMove();
    }
    if (auto* pillars = PlatformCylinders::InstanceOrNull()) pillars->StartDisappear(ring);
    ring->SetParent(nullptr, true);  // it stops turning with the tower
    ExplodePlatform(tower, entity);
    for (const auto& collider : entity->PlatformColliders) {
        if (collider) collider->SetEnabled(false);
    }
    // The routine outlives this call, so it holds a Ref and tests it before restoring. The lambda
    // is mutable because waited must survive between its runs: the first returns the 0.8 s wait,
    // the next restores the ring and ends.
    engine::Ref<PlatformEntity> flying(entity);
    PlatformManager* owner = &tower;
    bool waited = false;
    tower.StartRoutine([owner, flying, waited]() mutable {
        if (!waited) {
            waited = true;
            return engine::Wait::Seconds(kRestoreDelay);
        }
        if (flying) owner->pass.RestorePlatform(*owner, flying.get());
        return engine::Wait::Done();
    });
}

void RingPass::ExplodePlatform(PlatformManager& tower, PlatformEntity* entity) {
    if (GameController::GetPhoneLevel() == 1) {
        if (auto* meshCut = DoMeshCut::InstanceOrNull()) meshCut->Cut(entity);
    }
    for (const auto& body : entity->platformFlyRigList) {
        if (body) DoExplode(tower, body.get());
    }
}

void RingPass::DoExplode(PlatformManager& tower, engine::Rigidbody* body) {
    engine::Transform* t = body->transform();
    engine::Vector3 d = glm::normalize(t->forward());
    if (auto* renderer = body->gameObject()->GetComponent<engine::MeshRenderer>()) {
        // The direction runs from the part's pivot to the centre of its mesh. When the two
        // coincide the length is 0 and cannot be normalised, so the forward direction stays in d.
        const engine::Vector3 away = renderer->bounds().Center() - t->position();
        if (glm::length(away) > 0.0f) d = glm::normalize(away);
    }
    // Just the sign of d.x matters from here on, and 0 counts as the negative side. The velocity
    // below is then (2, 1, 1) * 20 = (40, 20, 20), or (-40, 20, 20) on the other side.
    const engine::Vector3 side = d.x > 0.0f ? engine::Vector3(1, 0, 0) : engine::Vector3(-1, 0, 0);
    body->isKinematic = false;
    body->velocity = (engine::Vector3(0, 1, 0) + 2.0f * side + engine::Vector3(0, 0, 1)) * 20.0f;
    engine::Random& random = tower.scene().random();
    const float x = random.Range(-1.0f, 1.0f);
    const float y = random.Range(-1.0f, 1.0f);
    const float z = random.Range(-1.0f, 1.0f);
    body->angularVelocity = {x, y, z};
}

void RingPass::RestorePlatform(PlatformManager& tower, PlatformEntity* entity) {
    engine::Transform* ring = entity->transform();
    // The parts go back in place first, so that the ring rejoins the tower and the pool whole.
    entity->RestoreParts();
    ring->SetParent(tower.transform(), true);
    for (const auto& rotate : entity->platformRotateList) {
        if (rotate) rotate->StartRotate();
    }
    for (const auto& move : entity->platformVerticalMoveList) {
        if (move) move->StopMove();  // it starts again when the piece is next enabled
    }
    tower.DespawnDropEffect(ring);
    if (SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Platform)) pool->Despawn(ring);
    std::erase_if(destroyingPlatformEntities,
                  [entity](const engine::Ref<PlatformEntity>& e) { return !e || e.get() == entity; });
    // These calls still use the ring after its despawn, which relies on the pool keeping the
    // object alive.
    entity->Reset();
    entity->BeforeShock();
    if (auto* meshCut = DoMeshCut::InstanceOrNull()) meshCut->DespawnPlatform(ring);
    if (auto* pillars = PlatformCylinders::InstanceOrNull()) pillars->Despawn(ring);
}

void RingPass::CheckBeforeTrigger(PlatformManager& tower, const engine::Vector3& position) {
    Ball* ball = Ball::InstanceOrNull();
    if (!ball) return;
    // At most ten entries per contact, so a ball far below the tower cannot run through it in one step.
    for (int passed = 0; passed < 10; ++passed) {
        engine::Transform* current = tower.GetCurrPlatform();
        if (!current || GameController::CurrGameType() != GameType::Story) return;
        // With the ball at y = 10, an entry at 10.5 ends the loop and one at 10.6 is passed. The
        // current entry is read anew on every turn, so the loop counts on PassPlatform to move the
        // tower on.
        if (current->position().y <= position.y + 0.5f) return;
        ball->PassPlatform();
    }
}

// Unlike RestorePlatform, this starts the vertical movers as well as the rotating parts, and it
// neither despawns the ring nor changes its parent.
void RingPass::Clear() {
    for (const auto& entity : destroyingPlatformEntities) {
        if (!entity) continue;
        entity->RestoreParts();
        StartMovingParts(*entity);
    }
    destroyingPlatformEntities.clear();
}
