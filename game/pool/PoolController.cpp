/*
 * Hands out pooled scene objects by resource path and pool name, creating pools and sub-pools the
 * first time they are asked for. Requests go through PreLoad, which makes the named pool through
 * PoolManager, loads the asset and hands the pool a new sub-pool; spawning then takes an instance
 * from it by asset name. poolPrefabDic remembers what was registered, so PreLoad must run before a
 * pool is asked to reserve or spawn.
 */
#include "game/pool/PoolController.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/PrefabLibrary.h"
#include "engine/io/Resources.h"
#include "game/core/ConstantVar.h"
#include "game/pool/PoolManager.h"

// Sub-pools are keyed by this name, not by the full path, so within one pool "a/Ring" and "b/Ring"
// both become "Ring" and share a sub-pool. A path without a slash is returned whole.
std::string_view PoolController::AssetName(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void PoolController::Start() {
    // The start-up preloads size the pools before the first run. Effects that this build does not ship yet
    // are left out rather than failing the start.
    auto preloadIfShipped = [this](std::string_view path, std::string_view pool, int count) {
        // Without a resource service the check fails and the preload is skipped silently; the
        // asset can still be registered later by SpawnItem.
        const engine::Resources* res = scene().services().resources;
        if (res && res->Exists(path)) PreLoad(path, pool, count);
    };
    preloadIfShipped(ConstantVar::ResourcePath_Particle_ShockEffect, ConstantVar::Pool_Particle, 1);
    for (const std::string& drop : ConstantVar::ResourcePath_Particle_DropEffectArr) {
        preloadIfShipped(drop, ConstantVar::Pool_Particle, 3);
    }
    if (!ConstantVar::ResourcePath_Particle_DropEffect.empty())
        preloadIfShipped(ConstantVar::ResourcePath_Particle_DropEffect, ConstantVar::Pool_Particle, 3);
    preloadIfShipped(ConstantVar::ResourcePath_UI_GoalLabel, ConstantVar::Pool_UI, 1);
    preloadIfShipped(ConstantVar::ResourcePath_AccProp, ConstantVar::Pool_Prop, 1);
}

const engine::GameObject* PoolController::LoadAsset(std::string_view path) {
    engine::PrefabLibrary* prefabs = scene().services().prefabs;
    if (!prefabs) {
        engine::Log::Error("PoolController: no prefab library to load \"" + std::string(path) + "\"");
        return nullptr;
    }
    return prefabs->Load(path);
}

// The pool must already exist, because this only looks it up. Nothing is registered when either
// the asset or the pool is missing.
bool PoolController::InitialPoolHandler(std::string_view poolName, std::string_view path, int preloadAmount) {
    const engine::GameObject* prefab = LoadAsset(path);
    SpawnPool* pool = PoolManager::Get(poolName);
    if (!prefab || !pool) {
        engine::Log::Error("PoolController: cannot pool \"" + std::string(path) + "\": no such asset");
        return false;
    }
    auto sub = std::make_unique<PrefabPool>(std::string(AssetName(path)), prefab, preloadAmount);
    // The sub-pool is keyed by the short name, so the full path is kept here for the trace lines
    // SpawnPool writes.
    sub->resourcePath = std::string(path);
    pool->CreatePrefabPool(std::move(sub));
    return true;
}

void PoolController::PreLoad(std::string_view path, std::string_view poolName, int preLoadCount) {
    const std::string_view name = AssetName(path);
    auto it = poolPrefabDic.find(poolName);
    if (it == poolPrefabDic.end()) {
        PoolManager* manager = PoolManager::Instance();
        // Nothing is recorded here, so a later call tries again once a manager exists.
        if (!manager) return;
        manager->Create(poolName);
        if (InitialPoolHandler(poolName, path, preLoadCount)) {
            poolPrefabDic[std::string(poolName)] = {std::string(name)};
        } else {
            // The pool now exists even though its first asset failed. The empty entry keeps the
            // next call from creating the pool a second time.
            poolPrefabDic[std::string(poolName)] = {};
        }
        return;
    }
    auto& names = it->second;
    // An asset already registered keeps its size: a preload of 3 followed by one of 5 leaves 3
    // instances. Reserve is the call that grows it.
    if (std::find(names.begin(), names.end(), name) != names.end()) return;
    if (InitialPoolHandler(poolName, path, preLoadCount)) names.emplace_back(name);
}

// PreLoad has to come first, since the pool can only grow a sub-pool it already has. A new asset
// gets all its instances there, and the second step then adds none.
void PoolController::Reserve(std::string_view path, std::string_view poolName, int count) {
    PreLoad(path, poolName, count);
    if (SpawnPool* pool = PoolManager::Get(poolName)) pool->Reserve(AssetName(path), count);
}

engine::Transform* PoolController::SpawnItem(std::string_view path, std::string_view poolName) {
    // A failed asset is not recorded, so each later request tries to load it again.
    PreLoad(path, poolName, 1);
    SpawnPool* pool = PoolManager::Get(poolName);
    return pool ? pool->Spawn(AssetName(path)) : nullptr;
}
