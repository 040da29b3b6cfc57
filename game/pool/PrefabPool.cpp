/*
 * Holds the instances of one asset in two lists, live and idle, and moves them between the two
 * instead of destroying them. Preloading and reserving fill the idle list; Spawn takes from its
 * front and Despawn appends to its back, so instances are reused in turn.
 */
#include "game/pool/PrefabPool.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

engine::Transform* PrefabPool::CreateInstance(engine::Scene& scene, engine::Transform* poolRoot) {
    engine::GameObject* copy = scene.Instantiate(*prefab_, poolRoot, false);
    char suffix[16];
    // The new copy is in neither list yet, hence the plus one: with 2 live and 1 idle it is
    // numbered 004.
    std::snprintf(suffix, sizeof suffix, "%03d", InstanceCount() + 1);
    copy->SetName(prefabName_ + suffix);
    return copy->transform();
}

void PrefabPool::PreloadInstances(engine::Scene& scene, engine::Transform* poolRoot) {
    if (preloaded_) return;
    // Set even when the preload amount is zero, so a repeated call never adds a second batch.
    preloaded_ = true;
    spawned_.reserve(static_cast<size_t>(preloadAmount));
    despawned_.reserve(static_cast<size_t>(preloadAmount));
    for (int i = 0; i < preloadAmount; ++i) {
        engine::Transform* t = CreateInstance(scene, poolRoot);
        t->gameObject()->SetActive(false);
        despawned_.emplace_back(t);
    }
}

void PrefabPool::Reserve(engine::Scene& scene, engine::Transform* poolRoot, int count) {
    spawned_.reserve(static_cast<size_t>(count));
    despawned_.reserve(static_cast<size_t>(count));
    // Live instances count too: with 2 live, 1 idle and a count of 5, two are added.
    while (InstanceCount() < count) {
        engine::Transform* t = CreateInstance(scene, poolRoot);
        t->gameObject()->SetActive(false);
        despawned_.emplace_back(t);
    }
}

engine::Transform* PrefabPool::Spawn(engine::Scene& scene, engine::Transform* poolRoot) {
    // Instances destroyed behind the pool's back are forgotten.
    std::erase_if(despawned_, [](const engine::Ref<engine::Transform>& r) { return !r; });
    engine::Transform* t = nullptr;
    if (!despawned_.empty()) {
        t = despawned_.front().get();
        despawned_.erase(despawned_.begin());
    } else {
        t = CreateInstance(scene, poolRoot);
    }
    spawned_.emplace_back(t);
    // Despawn on the pool may have left the instance under another parent, so it is brought back
    // before its pose is reset.
    if (t->parent() != poolRoot) t->SetParent(poolRoot, false);
    t->SetPosition({0, 0, 0});
    t->SetRotation({1, 0, 0, 0});
    // Activated last, so code that runs on activation finds the parent and pose already set.
    t->gameObject()->SetActive(true);
    return t;
}

bool PrefabPool::IsLive(const engine::Transform* instance) const {
    return std::any_of(spawned_.begin(), spawned_.end(),
                       [instance](const engine::Ref<engine::Transform>& r) { return r.get() == instance; });
}

bool PrefabPool::Despawn(engine::Transform* instance) {
    auto it =
        std::find_if(spawned_.begin(), spawned_.end(),
                     [instance](const engine::Ref<engine::Transform>& r) { return r.get() == instance; });
    // An instance that is already idle or belongs elsewhere stops here, which keeps it from
    // entering the idle list twice.
    if (it == spawned_.end()) return false;
    spawned_.erase(it);
    despawned_.emplace_back(instance);
    instance->gameObject()->SetActive(false);
    return true;
}
