#pragma once
// PoolController: the front end the game calls to get a pooled object by resource path and pool name.
// It creates pools and sub-pools on first use and keeps a record of what each pool has registered.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Singletons.h"

namespace engine {
class Transform;
class GameObject;
}  // namespace engine

class PoolController : public MSingleton<PoolController> {
    ENGINE_COMPONENT(PoolController)

    // Pool name -> asset names registered in it.
    std::map<std::string, std::vector<std::string>, std::less<>> poolPrefabDic;

    void Start() override;

    void PreLoad(std::string_view path, std::string_view poolName, int preLoadCount);
    // Makes sure the pool holds at least `count` instances of the asset, so that spawning that many at once
    // creates nothing: registers it first when needed.
    void Reserve(std::string_view path, std::string_view poolName, int count);
    // A live instance of the asset at path; none (with a logged error) when no such asset exists.
    engine::Transform* SpawnItem(std::string_view path, std::string_view poolName);
    // Loads the asset and adds a sub-pool for it; false when the asset cannot be loaded.
    bool InitialPoolHandler(std::string_view poolName, std::string_view path, int preloadAmount);

    // The text after the last '/' (a view into `path`).
    static std::string_view AssetName(std::string_view path);

private:
    const engine::GameObject* LoadAsset(std::string_view path);
};
