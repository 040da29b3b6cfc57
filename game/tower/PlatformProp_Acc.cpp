/*
 * Puts pick-ups over ring segments and keeps each one above its segment until it is taken or its
 * ring leaves the tower. BornProp adds a record to placed, LateUpdate moves the pick-up after the
 * ring has turned or retires it, and Take and DespawnAll retire it early. Retiring goes through
 * Despawn, which keeps the pool and the list in step.
 */
#include "game/tower/PlatformProp_Acc.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/core/ABTest.h"
#include "game/core/ConstantVar.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"
#include "game/tower/PlatformManager.h"

namespace {

constexpr size_t kKeysAtMost = 32;  // segments a ring may have

}  // namespace

void PlatformProp_Acc::Awake() {
    MSingleton::Awake();
    placed.reserve(16);
}

void PlatformProp_Acc::BornProp(engine::Transform* ring, int ringsPlaced) {
    if (!ring || !ABTest::IsBornSpeedUpProp() || ringsPlaced <= firstRing) return;
    engine::Random& random = scene().random();
    if (random.Range(0, 100) >= chancePercent) return;
    // Over a safe key: the ball that takes the pick-up lands where a player may aim anyway.
    engine::Transform* keys[kKeysAtMost];
    size_t count = 0;
    // Only active direct children tagged as normal count, and those beyond the array's 32 places
    // are not considered.
    for (int i = 0; i < ring->childCount() && count < kKeysAtMost; ++i) {
        engine::Transform* part = ring->GetChild(i);
        if (part->gameObject()->activeSelf() && part->gameObject()->CompareTag(ConstantVar::Tag_Normal))
            keys[count++] = part;
    }
    PoolController* pools = PoolController::InstanceOrNull();
    if (count == 0 || !pools) return;
    engine::Transform* key = keys[random.Range(0, static_cast<int>(count))];
    engine::Transform* prop = pools->SpawnItem(ConstantVar::ResourcePath_AccProp, ConstantVar::Pool_Prop);
    if (!prop) return;
    placed.push_back({prop, ring, key});
    Follow(placed.back());
}

void PlatformProp_Acc::Follow(const Placed& p) const {
    // The offset is in the key's own space, so the pick-up turns with the ring.
    p.prop->SetPosition(p.key->TransformPoint({0.0f, heightAbove, trackRadius}));
}

void PlatformProp_Acc::LateUpdate() {
    PlatformManager* tower = PlatformManager::InstanceOrNull();
    // Runs from the back because Despawn erases the entry: the later ones that move down have
    // already been handled.
    for (size_t i = placed.size(); i-- > 0;) {
        const Placed& p = placed[i];
        // A passed ring leaves the tower to fly apart; its pick-up goes with it.
        const bool onTower = p.prop && p.ring && p.key && p.ring->gameObject()->activeInHierarchy() &&
                             (!tower || p.ring->parent() == tower->transform());
        if (onTower) {
            Follow(p);
        } else {
            Despawn(i);
        }
    }
}

void PlatformProp_Acc::Take(const engine::Transform* prop) {
    for (size_t i = 0; i < placed.size(); ++i) {
        if (placed[i].prop.get() == prop) {
            Despawn(i);
            return;
        }
    }
}

void PlatformProp_Acc::DespawnAll() {
    while (!placed.empty()) Despawn(placed.size() - 1);
}

// The record goes even when the pick-up is already gone; only the return to the pool is then
// skipped. Later indexes shift down by one.
void PlatformProp_Acc::Despawn(size_t index) {
    if (placed[index].prop) {
        if (SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Prop))
            pool->Despawn(placed[index].prop.get());
    }
    placed.erase(placed.begin() + static_cast<std::ptrdiff_t>(index));
}
