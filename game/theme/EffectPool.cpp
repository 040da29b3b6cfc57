/*
 * Takes effects from the particle pool, sends them back after a delay and restarts them. Spawning
 * and returning name the same pool, so an effect from SpawnEffect can be handed to ReturnAfter.
 */
#include "game/theme/EffectPool.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/sched/Wait.h"
#include "game/core/ConstantVar.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"
#include "game/pool/SpawnPool.h"

engine::Transform* SpawnEffect(engine::Scene& scene, std::string_view path) {
    PoolController* pools = PoolController::InstanceOrNull();
    if (!pools) return nullptr;
    const SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Particle);
    if (!pool || !pool->HasPrefabPool(PoolController::AssetName(path))) {
        const engine::Resources* resources = scene.services().resources;
        if (!resources || !resources->Exists(path)) return nullptr;
    }
    return pools->SpawnItem(path, ConstantVar::Pool_Particle);
}

void ReturnAfter(engine::Behaviour& owner, engine::Transform* effect, float seconds) {
    engine::Ref<engine::Transform> handle(effect);
    bool waited = false;
    // The routine is entered twice: the first call sets waited and asks for the delay, the second
    // despawns. The pool is looked up only then, and the handle tells whether the effect still
    // exists.
    owner.StartRoutine([handle, waited, seconds]() mutable {
        if (!waited) {
            waited = true;
            return engine::Wait::Seconds(seconds);
        }
        SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Particle);
        if (pool && handle) pool->Despawn(handle.get(), true);
        return engine::Wait::Done();
    });
}

void Replay(engine::Transform* effect) {
    if (!effect) return;
    // Switching off first matters for an effect already active, since activating it again alone
    // would restart nothing.
    effect->gameObject()->SetActive(false);
    effect->gameObject()->SetActive(true);
}
