#pragma once
// Behaviour: a component with game code. The scene calls its callbacks in the phone engine's order:
//   Awake       once, when the object is first active in the hierarchy (at creation if it is active)
//   OnEnable    each time it becomes enabled and active in the hierarchy
//   Start       once, before its first Update (at the start of the next frame phase after enabling)
//   FixedUpdate each fixed step; Update and LateUpdate each frame, while enabled and active
//   OnDisable   each time it stops being enabled and active (itself, its object or an ancestor)
//   OnDestroy   once, when it is destroyed (after OnDisable), if Awake ran
//
// Delayed calls (Invoke) and step-wise routines (StartRoutine) are run by the scene's scheduler:
// - a delayed call names one of the behaviour's own methods; it still fires while the behaviour is disabled
//   or its object inactive, and is dropped when the behaviour is destroyed.
// - a routine stops when its object is deactivated or the behaviour destroyed (not when only the
//   behaviour is disabled), like the phone engine's coroutines.
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/sched/Routine.h"

namespace engine {

class Collider;
class Scheduler;
struct Time;
class Random;

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
    ~Behaviour() override;
    Behaviour* AsBehaviour() final { return this; }
    // The behaviour as a collider, or null (see Collider::CastFrom).
    virtual Collider* AsCollider() { return nullptr; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The per-step and per-frame calls. A class that does not override one is seen to lack it at its first
    // call (the base's own marks it), and the scene's frame skips the call from then on.
    virtual void FixedUpdate() { lacks_ |= kLacksFixedUpdate; }
    virtual void Update() { lacks_ |= kLacksUpdate; }
    virtual void LateUpdate() { lacks_ |= kLacksLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnApplicationQuit() {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Scene services, for brevity in game code.
    const Time& time() const;
    Random& random() const;

    // Delayed calls of one of this behaviour's own methods, identified by name.
    template <class T>
    void Invoke(std::string_view name, float delay, void (T::*method)()) {
        ScheduleInvoke(name, delay, -1.0f, static_cast<Method>(method));
    }
    template <class T>
    void InvokeRepeating(std::string_view name, float delay, float period, void (T::*method)()) {
        ScheduleInvoke(name, delay, period, static_cast<Method>(method));
    }
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Step-wise routines: the first step runs at once; later steps run as their waits allow.
    // A step function is kept in the scheduler's slot: starting one allocates nothing.
    RoutineHandle StartRoutine(std::unique_ptr<Routine> routine);
    RoutineHandle StartRoutine(RoutineFunction step);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    using Method = void (Behaviour::*)();

private:
    friend class Scene;
    friend class GameObject;
    void ScheduleInvoke(std::string_view name, float delay, float period, Method method);
    bool CanStartRoutine() const;
    Scheduler& scheduler() const;

    enum : uint8_t { kLacksFixedUpdate = 1, kLacksUpdate = 2, kLacksLateUpdate = 4 };
    bool Lacks(uint8_t call) const { return (lacks_ & call) != 0; }

    uint8_t lacks_ = 0;  // the per-frame calls this class is known not to override
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool running_ = false;        // OnEnable has run and OnDisable has not since
    int activeIndex_ = -1;        // slot in the scene's list of running behaviours (kept after removal)
    int slotGeneration_ = -1;     // the list's generation that slot belongs to
    int pendingStartIndex_ = -1;  // slot in the scene's list of behaviours waiting for Start
};

}  // namespace engine
