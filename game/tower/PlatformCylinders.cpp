/*
 * Ties each ring to its pillar through a map keyed by the ring's transform. BornCylinder fills the
 * entry, StartDisappear hides the pillar but keeps the entry, and Despawn hands the pillar back to
 * the platform pool and erases the entry. A ring without an entry is passed over, so callers need
 * not know whether a pillar was made.
 */
#include "game/tower/PlatformCylinders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"

void PlatformCylinders::Start() {
    if (PoolController* pools = PoolController::Instance())
        pools->PreLoad(cylinderPath, ConstantVar::Pool_Platform, 30);
}

void PlatformCylinders::BornCylinder(engine::Transform* ring, float height) {
    if (!ring || GameController::GetPhoneLevel() == 3) return;
    PoolController* pools = PoolController::Instance();
    engine::Transform* pillar = pools ? pools->SpawnItem(cylinderPath, ConstantVar::Pool_Platform) : nullptr;
    if (!pillar) return;
    // A ring at y = -15 gets its pillar at y = -15.8.
    pillar->SetPosition(ring->position() - engine::Vector3(0.0f, 0.8f, 0.0f));
    pillar->SetLocalScale({1.0f, 1.0f, 1.0f});
    cylinderDic[ring] = pillar;
    if (engine::Transform* shadow = pillar->Find("YH_YingZi")) {
        shadow->SetLocalPosition({0.0f, height == 15.0f ? -1.08f : -1.28f, 0.0f});
    }
}

void PlatformCylinders::StartDisappear(engine::Transform* ring) {
    const auto* pillar = cylinderDic.Find(ring);
    if (pillar && *pillar) (*pillar)->gameObject()->SetActive(false);
}

void PlatformCylinders::Despawn(engine::Transform* ring) {
    const auto* kept = cylinderDic.Find(ring);
    if (!kept) return;
    if (engine::Transform* pillar = kept->get()) {
        if (auto* body = pillar->gameObject()->GetComponent<engine::Rigidbody>()) {
            // The speed is cleared while the body is still dynamic, so the pillar returns to the
            // pool at rest.
            if (!body->isKinematic) body->velocity = {0.0f, 0.0f, 0.0f};
            body->isKinematic = true;
        }
        if (SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Platform)) pool->Despawn(pillar);
    }
    // Erased even when the pillar itself is gone; kept points into the map and must not be used
    // after this.
    cylinderDic.erase(ring);
}
