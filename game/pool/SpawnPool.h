#pragma once
// SpawnPool: one named pool of reusable scene objects, a sub-pool per asset name. Its own scene object is
// the default parent of its instances.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/pool/PrefabPool.h"

class SpawnPool : public engine::Behaviour {
    ENGINE_COMPONENT(SpawnPool)

    SpawnPool() = default;
    SpawnPool(const SpawnPool& other) : engine::Behaviour(other), poolName(other.poolName) {}

    std::string poolName;

    void Awake() override;
    void OnDestroy() override;

    // Adds a sub-pool under its asset name unless one of that name exists, then preloads it.
    void CreatePrefabPool(std::unique_ptr<PrefabPool> prefabPool);
    bool HasPrefabPool(std::string_view prefabName) const { return Find(prefabName) != nullptr; }
    PrefabPool* Find(std::string_view prefabName) const;

    // Grows the named sub-pool to `count` instances, if there is one.
    void Reserve(std::string_view prefabName, int count);
    // A live instance of the named asset, or none when no sub-pool has that name.
    engine::Transform* Spawn(std::string_view prefabName);
    void Despawn(engine::Transform* instance);
    void Despawn(engine::Transform* instance, engine::Transform* parent);
    void Despawn(engine::Transform* instance, bool resetParnet);

    const std::vector<std::unique_ptr<PrefabPool>>& prefabPools() const { return prefabPools_; }

private:
    // The effects pool writes each spawn and despawn to the run's trace.
    void Trace(const char* kind, const PrefabPool& pool, const engine::Transform& instance);

    std::vector<std::unique_ptr<PrefabPool>> prefabPools_;  // registration order
};
