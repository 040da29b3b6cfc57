#pragma once
// PrefabPool: the instances of one asset inside a pool: the live (spawned) ones and the idle (despawned)
// ones, each list in the order its members entered it. It only grows; idle instances wait inactive.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class PrefabPool {
public:
    PrefabPool(std::string prefabName, const engine::GameObject* prefab, int preloadAmount)
        : preloadAmount(preloadAmount), prefabName_(std::move(prefabName)), prefab_(prefab) {}

    const std::string& prefabName() const { return prefabName_; }
    const engine::GameObject* prefab() const { return prefab_; }
    // The resource path the asset was loaded from (empty when the pool was given an asset directly).
    std::string resourcePath;
    int preloadAmount;
    // Limits and culling exist for completeness; the game never turns them on.
    bool limitInstance = false;
    int limitAmount = 10;
    bool cullDespawned = false;
    int cullAbove = 5;
    float cullDelay = 5.0f;
    int cullMaxPerPass = 5;

    // Creates the preload instances once, straight into the idle list.
    void PreloadInstances(engine::Scene& scene, engine::Transform* poolRoot);
    // Adds idle instances until the pool holds `count` (live and idle together); a pool only grows.
    void Reserve(engine::Scene& scene, engine::Transform* poolRoot, int count);
    // The longest-idle instance, or a new one; activated, at the world origin, under the pool root.
    engine::Transform* Spawn(engine::Scene& scene, engine::Transform* poolRoot);
    // True when the instance was live here and is now idle (and inactive).
    bool Despawn(engine::Transform* instance);
    bool IsLive(const engine::Transform* instance) const;

    int InstanceCount() const { return static_cast<int>(spawned_.size() + despawned_.size()); }
    const std::vector<engine::Ref<engine::Transform>>& spawned() const { return spawned_; }
    const std::vector<engine::Ref<engine::Transform>>& despawned() const { return despawned_; }

private:
    engine::Transform* CreateInstance(engine::Scene& scene, engine::Transform* poolRoot);

    std::string prefabName_;
    const engine::GameObject* prefab_;
    bool preloaded_ = false;
    std::vector<engine::Ref<engine::Transform>> spawned_;
    std::vector<engine::Ref<engine::Transform>> despawned_;
};
