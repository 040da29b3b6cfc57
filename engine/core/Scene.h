#pragma once
// Scene: owns the game objects of one running world together with its clock, random source, scheduler and
// physics, and runs the frame. One frame (RunFrame):
//   Start of newly enabled behaviours -> fixed steps of fixedDeltaTime (FixedUpdate, physics, routines
//   waiting for a fixed step) -> Update -> delayed calls and routines -> LateUpdate -> deferred destroys.
// Input is read by the app before the frame; settings are flushed and the frame drawn after it.
//
// An asset scene (Kind::Assets) holds prefab templates: its objects never get callbacks, and Instantiate
// copies them into a running scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/sched/Scheduler.h"

namespace engine {

class PhysicsWorld;
class Behaviour;

class Scene {
public:
    enum class Kind { Running, Assets };

    explicit Scene(uint64_t seed = 1, Kind kind = Kind::Running);
    ~Scene();  // destroys every object, with OnDisable and OnDestroy
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Kind kind() const { return kind_; }
    bool RunsCallbacks() const { return kind_ == Kind::Running && !tearingDown_; }

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // A deep copy of `original` (which may live in another scene) with its components' field values.
    // Awake/OnEnable run after the whole copy exists. With a parent, the copy keeps its local pose
    // unless keepWorld is set.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool keepWorld = false);
    // Called on every component copied out of this scene by Instantiate (into whichever scene), after the
    // copy's own RemapReferences and before any copy wakes up. The prefab library sets it on its asset
    // scene, to point the registered reference fields of every copy into that copy.
    using CopyHook = std::function<void(Component& copy, const CloneMap& map)>;
    void SetCopyHook(CopyHook hook) { copyHook_ = std::move(hook); }
    // Deferred to the end of the frame: the object (and its subtree) or the component goes then.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Destroys at once; for tools and tests, not for game code in a callback.
    void DestroyImmediate(GameObject* object);

    // The first object with this name (a "a/b" path starts at a root object), active ones only.
    GameObject* Find(std::string_view nameOrPath) const;
    std::vector<GameObject*> RootObjects() const;
    // The same into `out` (cleared first), so a caller that asks every frame can keep its storage.
    void RootObjects(std::vector<GameObject*>& out) const;
    // The first root object (in the order of creation) that `match` accepts, or none; unlike RootObjects it
    // allocates nothing, so a look-up made every frame can walk the roots.
    template <class Match>
    GameObject* FindRoot(Match match) const {
        for (const auto& o : objects_) {
            if (!o->transform()->parent() && o->IsAlive() && match(*o)) return o.get();
        }
        return nullptr;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (o->destroying_ || (!includeInactive && !o->activeInHierarchy())) continue;
            if (T* c = o->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    int ObjectCount() const { return static_cast<int>(objects_.size()); }

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }
    PhysicsWorld& physics() { return *physics_; }
    Services& services() { return services_; }
    const Services& services() const { return services_; }

    // One whole frame of `deltaSeconds` real time. Only a running scene runs frames, one at a time: a call
    // from inside a frame (a callback) or on an asset scene is a checked mistake and is ignored.
    void RunFrame(float deltaSeconds);
    // Sends OnApplicationQuit to every running behaviour.
    void Quit();
    // Game code asks the app to end after the current frame (the player chose to quit).
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Game code reports that the run cannot go on (a level without a tower): the app ends after the
    // current frame and exits with a failure. The first reason is kept.
    void RequestFailure(std::string_view reason) {
        if (failure_.empty()) failure_ = reason;
        quitRequested_ = true;
    }
    const std::string& failure() const { return failure_; }

    // Behaviours call these when their running state changes.
    void AddRunning(Behaviour& b);
    void RemoveRunning(Behaviour& b);
    int RunningBehaviours() const;

private:
    friend class GameObject;
    void RunStarts();
    void RunFixedStep();
    void EndFrame();
    void DestroyNow(GameObject& object);
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) const;
    GameObject* CopyTree(const GameObject& original, Transform* parent, CloneMap& map,
                         std::vector<GameObject*>& created);

    Kind kind_;
    bool tearingDown_ = false;
    bool inFrame_ = false;  // between the start and the end of RunFrame
    bool quitRequested_ = false;
    std::string failure_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> running_;  // enabled and active; null slots are compacted at frame end
    std::vector<Behaviour*> pendingStart_;
    // Held by Ref so that a request for something already gone (asked twice, or freed with its object)
    // reads as empty instead of pointing at freed memory.
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    int runningGeneration_ = 0;  // counts compactions of running_, so a stale slot is never reused
    bool runningHoles_ = false;  // a slot of running_ was emptied since the last compaction
    Time time_;
    // The clocks behind time_, kept in double so that long runs keep 5 fixed steps per 6 frames at 60 Hz.
    struct Clocks {
        double game = 0, fixed = 0, unscaled = 0, real = 0;
    } clocks_;
    Random random_;
    Scheduler scheduler_;
    std::unique_ptr<PhysicsWorld> physics_;
    Services services_;
    CopyHook copyHook_;
};

}  // namespace engine
