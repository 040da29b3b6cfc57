#pragma once
// PrefabLibrary: the game's prefabs by resource path ("PoolManager/UI/GoalLabel"). Each file is read once
// through Resources into the library's own asset scene, whose objects never get callbacks, and copied into
// a running scene on demand, by Instantiate here or by Scene::Instantiate of a template (as the pools do).
// Reached by behaviours as scene().services().prefabs.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

class ComponentRegistry;
class PrefabPrefetch;
class Resources;

class PrefabLibrary {
public:
    PrefabLibrary(const Resources& resources, const ComponentRegistry& registry);
    ~PrefabLibrary();
    PrefabLibrary(const PrefabLibrary&) = delete;
    PrefabLibrary& operator=(const PrefabLibrary&) = delete;

    // The template of the prefab at `path`, read on first use. None when the file is missing, outside the
    // asset folder or refused; the reason is logged the first time, and later calls return none quietly.
    const GameObject* Load(std::string_view path);

    // A new copy of the prefab in `scene` (see Scene::Instantiate), its references pointing inside the
    // copy before it wakes up; none when the prefab cannot be loaded.
    GameObject* Instantiate(std::string_view path, Scene& scene, Transform* parent = nullptr,
                            bool keepWorld = false);

    // Starts reading and parsing the prefabs at `paths` on worker threads, in that order, for the Loads
    // about to ask for them (see PrefabPrefetch); what comes of a Load is the same either way.
    // EndPrefetch stops the workers and drops what was not asked for.
    void Prefetch(std::vector<std::string> paths);
    void EndPrefetch();

    // True once `path` has been asked for and loaded well.
    bool IsLoaded(std::string_view path) const;
    int LoadedCount() const;
    const Scene& templates() const { return templates_; }

private:
    GameObject* Read(std::string_view path);

    const Resources& resources_;
    const ComponentRegistry& registry_;
    Scene templates_{1, Scene::Kind::Assets};
    std::map<std::string, Ref<GameObject>, std::less<>> cache_;  // an empty Ref marks a refused path
    std::unique_ptr<PrefabPrefetch> prefetch_;
};

}  // namespace engine
