/*
 * Runs one named pool: it registers itself with PoolManager on waking, routes requests to the
 * sub-pool of the asset's name and leaves the map when destroyed. Instances carry no link to their
 * sub-pool, so Despawn offers them to each one in turn until one claims them.
 */
#include "game/pool/SpawnPool.h"

#include "engine/app/Trace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/ConstantVar.h"
#include "game/pool/PoolManager.h"

void SpawnPool::Awake() {
    if (poolName.empty()) poolName = gameObject()->name();
    PoolManager::Pools[poolName] = this;
}

void SpawnPool::OnDestroy() {
    auto it = PoolManager::Pools.find(poolName);
    // Another pool may have taken over the name since this one woke; its entry must stay, so the
    // pointer is compared before erasing.
    if (it != PoolManager::Pools.end() && it->second.get() == this) PoolManager::Pools.erase(it);
}

PrefabPool* SpawnPool::Find(std::string_view prefabName) const {
    for (const auto& p : prefabPools_) {
        if (p->prefabName() == prefabName) return p.get();
    }
    return nullptr;
}

void SpawnPool::CreatePrefabPool(std::unique_ptr<PrefabPool> prefabPool) {
    // On a duplicate name the sub-pool passed in is destroyed on return, and the existing one
    // keeps its instances and size.
    if (Find(prefabPool->prefabName())) return;
    prefabPools_.push_back(std::move(prefabPool));
    prefabPools_.back()->PreloadInstances(scene(), transform());
}

void SpawnPool::Reserve(std::string_view prefabName, int count) {
    if (PrefabPool* pool = Find(prefabName)) pool->Reserve(scene(), transform(), count);
}

engine::Transform* SpawnPool::Spawn(std::string_view prefabName) {
    PrefabPool* pool = Find(prefabName);
    if (!pool) return nullptr;
    engine::Transform* instance = pool->Spawn(scene(), transform());
    if (instance) Trace("spawn", *pool, *instance);
    return instance;
}

void SpawnPool::Despawn(engine::Transform* instance) {
    if (!instance) return;
    for (const auto& p : prefabPools_) {
        // If no sub-pool claims the instance, the loop ends with it still active and nothing
        // traced.
        if (p->Despawn(instance)) {
            Trace("despawn", *p, *instance);
            return;
        }
    }
}

void SpawnPool::Trace(const char* kind, const PrefabPool& pool, const engine::Transform& instance) {
    if (poolName != ConstantVar::Pool_Particle) return;
    engine::Trace* trace = scene().services().trace;
    if (!trace || !trace->IsOpen()) return;  // no line is built when nobody reads it
    trace->Write(
        kind, {{"pool", poolName}, {"path", pool.resourcePath}, {"object", instance.gameObject()->name()}});
}

void SpawnPool::Despawn(engine::Transform* instance, engine::Transform* parent) {
    if (!instance) return;
    // The move happens before ownership is checked, so even an object this pool does not own gets
    // the new parent.
    instance->SetParent(parent, true);
    Despawn(instance);
}

void SpawnPool::Despawn(engine::Transform* instance, bool resetParnet) {
    if (resetParnet) {
        // The pool's own object is the parent its instances were created under.
        Despawn(instance, transform());
    } else {
        Despawn(instance);
    }
}
