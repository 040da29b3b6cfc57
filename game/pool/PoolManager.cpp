/*
 * Creates named pools as child objects and finds them again by name. The map is filled by each
 * SpawnPool as it wakes, not by Create.
 */
#include "game/pool/PoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

SpawnPool* PoolManager::Create(std::string_view poolName) {
    engine::GameObject* holder = scene().CreateGameObject(std::string(poolName), transform());
    auto pool = std::make_unique<SpawnPool>();
    // Set before the component is attached, because SpawnPool::Awake registers under this name.
    pool->poolName = std::string(poolName);
    return static_cast<SpawnPool*>(holder->AddComponent(std::move(pool)));
}

SpawnPool* PoolManager::Get(std::string_view poolName) {
    auto it = Pools.find(poolName);
    return it == Pools.end() ? nullptr : it->second.get();
}
