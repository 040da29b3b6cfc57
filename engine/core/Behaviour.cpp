/*
 * Switches a behaviour on and off within its scene and passes its delayed calls and routines to
 * the scene's scheduler, with itself as the owner. Everything that goes through scene() relies on
 * the behaviour being attached; SetEnabled, isActiveAndEnabled and CanStartRoutine test for the
 * object first.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject()) return;
    Scene& s = scene();
    // The new flag is kept even when no callback may run now.
    if (!s.RunsCallbacks() || !gameObject()->activeInHierarchy()) return;
    if (enabled && !running_) {
        // State and list change before the callback, so an OnEnable that calls SetEnabled(false)
        // finds running_ set and is properly taken off again.
        running_ = true;
        s.AddRunning(*this);
        OnEnable();
    } else if (!enabled && running_) {
        running_ = false;
        s.RemoveRunning(*this);
        OnDisable();
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

const Time& Behaviour::time() const {
    return scene().time();
}
Random& Behaviour::random() const {
    return scene().random();
}
Scheduler& Behaviour::scheduler() const {
    return scene().scheduler();
}

void Behaviour::ScheduleInvoke(std::string_view name, float delay, float period, Method method) {
    // The scheduler gets an absolute due time: a delay of 0.5 asked for at time 12 is due at 12.5.
    scheduler().Invoke(*this, name, scene().time().time + delay, period, method);
}

void Behaviour::CancelInvoke(std::string_view name) {
    scheduler().CancelInvoke(*this, name);
}
void Behaviour::CancelInvoke() {
    scheduler().CancelInvoke(*this);
}
bool Behaviour::IsInvoking(std::string_view name) const {
    return scheduler().IsInvoking(*this, name);
}
bool Behaviour::IsInvoking() const {
    return scheduler().IsInvoking(*this);
}

bool Behaviour::CanStartRoutine() const {
    // Only the object's state counts, so a disabled behaviour on an active object can still start
    // routines.
    if (gameObject() && gameObject()->activeInHierarchy()) return true;
    Log::Warning("Routine not started: " +
                 (gameObject() ? gameObject()->name() : std::string("(no object)")) + " is inactive");
    return false;
}

RoutineHandle Behaviour::StartRoutine(std::unique_ptr<Routine> routine) {
    if (!CanStartRoutine()) return {};
    return scheduler().StartRoutine(*this, std::move(routine), scene().time());
}

RoutineHandle Behaviour::StartRoutine(RoutineFunction step) {
    if (!CanStartRoutine()) return {};
    return scheduler().StartRoutine(*this, std::move(step), scene().time());
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    scheduler().StopRoutine(handle);
}
void Behaviour::StopAllRoutines() {
    scheduler().StopAllRoutines(*this);
}

}  // namespace engine
