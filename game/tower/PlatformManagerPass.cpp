// Passing and destroying rings: the pass and smash of the current entry, the fly-apart and the restore
// 0.8 s later, the catch-up of entries skipped within one physics step, the drop effects recorded on the
// current ring and the fade of the column segment above a ring the ball reaches.
#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/material/Material.h"
#include "engine/render/material/ShaderCatalogue.h"
#include "engine/render/scene/MeshRenderer.h"
#include "game/audio/PianoKey.h"
#include "game/ball/Ball.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/pool/PoolManager.h"
#include "game/theme/DoMeshCut.h"
#include "game/theme/ParticleSystemController.h"
#include "game/theme/PlatformBreakEffect.h"
#include "game/tower/CylinderEntity.h"
#include "game/tower/PlatformCylinders.h"
#include "game/tower/PlatformEntity.h"
#include "game/tower/PlatformManager.h"
#include "game/tower/PlatformRotate.h"
#include "game/tower/PlatformVerticalMove.h"
#include "game/tower/TowerTheme.h"

namespace {

// Takes the current entry out of play and moves the story tower on by one; endless runs go to
// UpdateBornPlatform instead. A theme that breaks rings returns the ring to the pool at once and
// shows an effect, while other themes let DestroyPlatformMethod throw the parts and leave
// RestorePlatform to a delayed routine. Drop effects are held per ring in platfromDropDic and must
// be returned before or with their ring. HitPlatform takes a ring's column segment out of
// platformCylinderDic and gives it to FadeCylinder, whose running fades are listed in ceList.
constexpr float kRestoreDelay = 0.8f;
constexpr float kFadeSeconds = 1.5f;

}  // namespace

void PlatformManager::DestroyCurrPlatform(int continuousCount) {
    _DestroyCurrPlatform(continuousCount, false);
}

void PlatformManager::DestroyCurrPlatform_Showck(int continuousCount, bool isShock) {
    _DestroyCurrPlatform(continuousCount, isShock);
}

void PlatformManager::_DestroyCurrPlatform(int continuousCount, bool isShock) {
    if (GameController::CurrGameType() == GameType::Endless) {
        UpdateBornPlatform(continuousCount);
        return;
    }
    engine::Transform* current = GetCurrPlatform();
    if (!current) return;  // past the goal ring: nothing is left to pass
    if (ThemeBreaksRings()) {
        DespawnDropEffect(current);
        if (SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Platform)) pool->Despawn(current);
        if (auto* pillars = PlatformCylinders::InstanceOrNull()) pillars->Despawn(current);
        if (auto* effect = PlatformBreakEffect::InstanceOrNull()) {
            // The stronger effect begins at a count of 3: 2 gives ShowBreakEffect, 3 gives
            // ShowSuperBreakEffect. The shock flag plays no part in this branch.
            if (continuousCount < 3) {
                effect->ShowBreakEffect(current);
            } else {
                effect->ShowSuperBreakEffect(current);
            }
        }
    } else {
        // The shock needs both a count of at least 3 and the flag; in other cases the cut effect
        // is shown. Either way the ring flies apart afterwards.
        if (continuousCount >= 3 && isShock) {
            PlatformEntity* entity = EntityOf(current, true);
            entity->Init();
            entity->BeShock();
        } else if (auto* effects = ParticleSystemController::InstanceOrNull()) {
            effects->ShowCutEffect();
        }
        DestroyPlatformMethod(current);
    }
    // The index moves on before BornNextPlatform, which decides from the new value whether more of
    // the tower is due.
    currPlatformIndex += 1;
    BornNextPlatform();
}

void PlatformManager::BornNextPlatform() {
    if (GameController::CurrGameType() != GameType::Story || !currStageStory) return;
    // A ring and its four triggers make five entries, so one new item is born per five passes,
    // when the index reaches 1, 6, 11 and so on. Entries added in front must come in fives to keep
    // this rhythm.
    if (currPlatformIndex % 5 != 1) return;
    BornStoryItemNew(*currStageStory, currBornIndex - 1);
    currBornIndex += 1;
}

// Stops the ring's own movement, throws its parts and leaves the rest to a routine. The entity
// stays in destroyingPlatformEntities until RestorePlatform removes it.
void PlatformManager::DestroyPlatformMethod(engine::Transform* ring) {
    PlatformEntity* entity = EntityOf(ring, true);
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
    ExplodePlatform(entity);
    // The ring has been passed but stays in the scene until it is restored, so its listed
    // colliders go off to keep the flying parts from touching anything.
    for (const auto& collider : entity->PlatformColliders) {
        if (collider) collider->SetEnabled(false);
    }
    engine::Ref<PlatformEntity> flying(entity);
    bool waited = false;
    // The routine's first call only asks for the delay and its second does the restore; waited
    // lives in the mutable lambda and so survives between the two. The Ref is tested because the
    // entity may be gone by then.
    StartRoutine([this, flying, waited]() mutable {
        if (!waited) {
            waited = true;
            return engine::Wait::Seconds(kRestoreDelay);
        }
        if (flying) RestorePlatform(flying.get());
        return engine::Wait::Done();
    });
}

void PlatformManager::ExplodePlatform(PlatformEntity* entity) {
    if (GameController::GetPhoneLevel() == 1) {
        if (auto* meshCut = DoMeshCut::InstanceOrNull()) meshCut->Cut(entity);
    }
    for (const auto& body : entity->platformFlyRigList) {
        if (body) DoExplode(body.get());
    }
}

// Throws one part sideways, up and forward. Only the sign of d.x matters: a part whose bounds
// centre lies to the right of its pivot gets (40, 20, 20), any other gets (-40, 20, 20).
void PlatformManager::DoExplode(engine::Rigidbody* body) {
    engine::Transform* t = body->transform();
    engine::Vector3 d = glm::normalize(t->forward());
    if (auto* renderer = body->gameObject()->GetComponent<engine::MeshRenderer>()) {
        const engine::Vector3 away = renderer->bounds().Center() - t->position();
        // A centre exactly on the pivot has no direction, and normalizing a zero vector would give
        // NaN, so the forward axis is kept.
        if (glm::length(away) > 0.0f) d = glm::normalize(away);
    }
    const engine::Vector3 side = d.x > 0.0f ? engine::Vector3(1, 0, 0) : engine::Vector3(-1, 0, 0);
    body->isKinematic = false;
    body->velocity = (engine::Vector3(0, 1, 0) + 2.0f * side + engine::Vector3(0, 0, 1)) * 20.0f;
    engine::Random& random = scene().random();
    const float x = random.Range(-1.0f, 1.0f);
    const float y = random.Range(-1.0f, 1.0f);
    const float z = random.Range(-1.0f, 1.0f);
    body->angularVelocity = {x, y, z};
}

void PlatformManager::RestartMovingParts(PlatformEntity& entity) {
    for (const auto& rotate : entity.platformRotateList) {
        if (rotate) rotate->StartRotate();
    }
    for (const auto& move : entity.platformVerticalMoveList) {
        if (move) move->StartMove();
    }
}

// Undoes DestroyPlatformMethod so the pool gets back a whole ring: parts first, then the parent,
// keeping the world pose. The ring pointer still serves as the key for the cut pieces and pillars
// after the despawn.
void PlatformManager::RestorePlatform(PlatformEntity* entity) {
    engine::Transform* ring = entity->transform();
    entity->RestoreParts();
    ring->SetParent(transform(), true);
    for (const auto& rotate : entity->platformRotateList) {
        if (rotate) rotate->StartRotate();
    }
    for (const auto& move : entity->platformVerticalMoveList) {
        if (move) move->StopMove();  // it starts again when the piece is next enabled
    }
    DespawnDropEffect(ring);
    if (SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Platform)) pool->Despawn(ring);
    // Entries whose entity no longer exists are dropped in the same sweep.
    std::erase_if(destroyingPlatformEntities,
                  [entity](const engine::Ref<PlatformEntity>& e) { return !e || e.get() == entity; });
    entity->Reset();
    entity->BeforeShock();
    if (auto* meshCut = DoMeshCut::InstanceOrNull()) meshCut->DespawnPlatform(ring);
    if (auto* pillars = PlatformCylinders::InstanceOrNull()) pillars->Despawn(ring);
}

// Passes entries one at a time until the current one is no longer above the contact. Each turn
// fetches the current entry and the game type again, because PassPlatform can change them.
void PlatformManager::CheckBeforeTrigger(const engine::Vector3& position) {
    Ball* ball = Ball::InstanceOrNull();
    if (!ball) return;
    // At most ten entries per contact, so a ball far below the tower cannot run through it in one step.
    for (int passed = 0; passed < 10; ++passed) {
        engine::Transform* current = GetCurrPlatform();
        if (!current || GameController::CurrGameType() != GameType::Story) return;
        // An entry counts as skipped when it is more than 0.5 above the contact. For a contact at
        // 10, entries at 16 and 13 are passed and one at 10 stops the loop.
        if (current->position().y <= position.y + 0.5f) return;
        ball->PassPlatform();
    }
}

void PlatformManager::SpawnDropEffect(engine::Transform* dropEffect) {
    engine::Transform* current = GetCurrPlatform();
    if (!current || !dropEffect) return;
    auto& effects = platfromDropDic[current];
    // An effect is listed once per ring, so DespawnDropEffect does not return it to the pool
    // twice.
    if (std::find(effects.begin(), effects.end(), dropEffect) == effects.end())
        effects.emplace_back(dropEffect);
    if (PlatformEntity* entity = EntityOf(current, false)) entity->BeHit();
}

// Looks only in the current ring's list; an effect recorded on another ring waits for that ring's
// DespawnDropEffect.
void PlatformManager::DespawnSingleDropEffect(engine::Transform* dropEffect) {
    engine::Transform* current = GetCurrPlatform();
    if (!current || !dropEffect) return;
    auto* listed = platfromDropDic.Find(current);
    if (!listed) return;
    auto& effects = *listed;
    auto found = std::find(effects.begin(), effects.end(), dropEffect);
    if (found == effects.end()) return;
    if (SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Particle)) pool->Despawn(dropEffect, true);
    // The entry must leave the list along with the effect, or the later despawn of the whole ring
    // would return it again.
    effects.erase(found);
}

void PlatformManager::DespawnDropEffect(engine::Transform* ring) {
    auto* effects = platfromDropDic.Find(ring);
    if (!effects) return;
    SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Particle);
    for (auto effect = effects->rbegin(); effect != effects->rend(); ++effect) {
        if (*effect && pool) pool->Despawn(effect->get(), true);
    }
    platfromDropDic.erase(ring);
}

void PlatformManager::DespawnCurrPlatformDropEffect() {
    // Past the last entry this passes null, for which SpawnDropEffect records nothing.
    DespawnDropEffect(GetCurrPlatform());
}

void PlatformManager::HitPlatform(bool isShowPiano) {
    engine::Transform* current = GetCurrPlatform();
    const auto* kept = current ? platformCylinderDic.Find(current) : nullptr;
    if (!kept) return;
    // The Ref is copied out before the erase, which would leave kept pointing at a removed entry.
    // With the entry gone, a second hit on the same ring returns early and starts no second fade.
    engine::Ref<engine::Transform> segment = *kept;
    platformCylinderDic.erase(current);
    if (isShowPiano && musicBoxTrans) {
        musicBoxTrans->SetPosition(current->position() + engine::Vector3(0.0f, 4.0f, 0.0f));
        if (musicBoxAnim) {
            // Switching off and then on makes the object go through activation again even if it
            // was already active.
            musicBoxAnim->SetActive(false);
            musicBoxAnim->SetActive(true);
        }
    }
    if (segment) FadeCylinder(segment.get());
}

namespace {

engine::Color ColorOf(const engine::Material* m) {
    return m ? m->GetColor("_Color") : engine::Color{};
}

// The colour comes in by value, so the caller's starting colour keeps its own alpha from frame to
// frame.
void SetAlpha(engine::Material* m, engine::Color color, float alpha) {
    if (!m) return;
    color.a = alpha;
    m->SetColor("_Color", color);
    // The column is drawn opaque; a fading segment's own copy moves to the see-through queue so its alpha
    // shows.
    if (alpha < 1.0f) m->SetRenderQueue(engine::render_queue::transparent);
}

}  // namespace

void PlatformManager::FadeCylinder(engine::Transform* segmentTransform) {
    // The segment's alpha runs down over at most 1.5 s, then it hides until the next run returns it.
    engine::Ref<engine::Transform> segment(segmentTransform);
    engine::Ref<CylinderEntity> entity(segmentTransform->gameObject()->GetComponent<CylinderEntity>());
    bool started = false;
    float t = 0.0f, a = 1.0f;
    engine::Color cylinderColor, staveColor;
    // The lambda runs once per frame and keeps its state in its own copies of the locals. A
    // segment without a CylinderEntity skips the fade and is hidden on the first call.
    StartRoutine([=, this]() mutable {
        if (!started) {
            started = true;
            if (entity) {
                // Listed so that ClearCylinders can reset a segment whose fade is cut short.
                ceList.push_back(entity);
                entity->BeginFade();
                cylinderColor = ColorOf(entity->cylinderFade());
                staveColor = ColorOf(entity->staveFade());
            }
        }
        if (segment && entity && t < kFadeSeconds && a > 0.01f) {
            t += time().deltaTime;
            // Each frame removes a growing share of what alpha is left, so the curve depends on
            // the frame time. With frames of 0.1 s, alpha goes 0.93, 0.81, 0.65 and falls under
            // 0.01 at 1.0 s, which ends the fade before the limit.
            a += (0.0f - a) * std::min(t / kFadeSeconds, 1.0f);
            SetAlpha(entity->cylinderFade(), cylinderColor, a);
            SetAlpha(entity->staveFade(), staveColor, a);
            return engine::Wait::NextFrame();
        }
        // Hidden before BeOri restores its look, so the full column does not flash up again.
        if (segment) segment->gameObject()->SetActive(false);
        if (entity) {
            entity->BeOri();
            std::erase_if(ceList, [&](const engine::Ref<CylinderEntity>& e) { return !e || e == entity; });
        }
        return engine::Wait::Done();
    });
}
