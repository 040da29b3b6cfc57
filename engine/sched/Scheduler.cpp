#include "engine/sched/Scheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

namespace engine {

// Every slot below firstFreeCall_ is live, so a search starts there: scheduling many calls in a row
// stays linear instead of rescanning the live ones each time.
int Scheduler::FreeCallSlot() {
    for (size_t i = firstFreeCall_; i < calls_.size(); ++i) {
        if (!calls_[i].live) {
            firstFreeCall_ = i + 1;
            return static_cast<int>(i);
        }
    }
    calls_.emplace_back();
    firstFreeCall_ = calls_.size();
    return static_cast<int>(calls_.size() - 1);
}

void Scheduler::ReleaseCall(size_t index) {
    calls_[index].live = false;
    firstFreeCall_ = std::min(firstFreeCall_, index);
}

void Scheduler::Invoke(Behaviour& target, std::string_view name, float due, float period, Method method) {
    Call& c = calls_[static_cast<size_t>(FreeCallSlot())];
    c.target = &target;
    c.owner = &target;
    c.name.assign(name.data(), name.size());
    c.due = due;
    c.period = period;
    c.method = method;
    c.sequence = nextSequence_++;
    c.live = true;
}

void Scheduler::CancelInvoke(const Behaviour& target, std::string_view name) {
    for (size_t i = 0; i < calls_.size(); ++i) {
        const Call& c = calls_[i];
        if (c.live && c.owner == &target && c.name == name) ReleaseCall(i);
    }
}

void Scheduler::CancelInvoke(const Behaviour& target) {
    for (size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i].live && calls_[i].owner == &target) ReleaseCall(i);
    }
}

bool Scheduler::IsInvoking(const Behaviour& target, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.live && c.owner == &target && c.name == name; });
}

bool Scheduler::IsInvoking(const Behaviour& target) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.live && c.owner == &target; });
}

RoutineHandle Scheduler::StartRoutine(Behaviour& owner, std::unique_ptr<Routine> routine, const Time& time) {
    Body body;
    body.object = std::move(routine);
    return Start(owner, std::move(body), time);
}

RoutineHandle Scheduler::StartRoutine(Behaviour& owner, RoutineFunction step, const Time& time) {
    Body body;
    body.function = std::move(step);
    return Start(owner, std::move(body), time);
}

RoutineHandle Scheduler::Start(Behaviour& owner, Body body, const Time& time) {
    size_t slot = 0;
    while (slot < routines_.size() && routines_[slot].live) ++slot;
    if (slot == routines_.size()) routines_.emplace_back();
    Running& r = routines_[slot];
    r.target = &owner;
    r.owner = &owner;
    r.routine.Reset();
    r.id = nextRoutineId_++;
    r.live = true;
    RoutineHandle handle{r.id};
    // The first step runs at once, like the phone engine's coroutines. The routine is held here while
    // it steps, so that stopping it from inside (or deactivating its object) cannot free it under its own
    // feet; it may also start other routines and move the vector, so the slot is looked up again.
    Wait wait = body.Step();
    for (Running& again : routines_) {
        if (again.live && again.id == handle.id) {
            if (wait.kind == Wait::Kind::Done) {
                again.live = false;
            } else {
                again.routine = std::move(body);
                Schedule(again, wait, time);
            }
            break;
        }
    }
    return handle;
}

void Scheduler::Schedule(Running& r, const Wait& wait, const Time& time) {
    r.wait = wait;
    r.lastFrame = time.frameCount;
    if (wait.kind == Wait::Kind::Seconds) r.resumeAt = time.time + wait.seconds;
    if (wait.kind == Wait::Kind::RealSeconds) r.resumeAt = time.realtimeSinceStartup + wait.seconds;
}

void Scheduler::StopRoutine(RoutineHandle handle) {
    for (Running& r : routines_) {
        if (r.live && r.id == handle.id) {
            r.live = false;
            r.routine.Reset();
        }
    }
}

void Scheduler::StopAllRoutines(const Behaviour& owner) {
    for (Running& r : routines_) {
        if (r.live && r.owner == &owner) {
            r.live = false;
            r.routine.Reset();
        }
    }
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const Running& r) { return r.live && r.id == handle.id; });
}

void Scheduler::Forget(const Behaviour& owner) {
    CancelInvoke(owner);
    StopAllRoutines(owner);
}

bool Scheduler::StepRoutine(Running& r, const Time& time) {
    // Step() may start routines and grow the vector; keep the routine alive through a local owner.
    Body routine = std::move(r.routine);
    r.routine.Reset();
    int id = r.id;
    Wait wait = routine.Step();
    for (Running& again : routines_) {
        if (again.id != id) continue;
        if (!again.live) return false;  // stopped from inside its own step
        if (wait.kind == Wait::Kind::Done) {
            again.live = false;
            return false;
        }
        again.routine = std::move(routine);
        Schedule(again, wait, time);
        return true;
    }
    return false;
}

void Scheduler::RunFrame(const Time& time) {
    // Calls scheduled while this pass runs wait for the next frame, even when they land in a slot
    // that is already in the list below.
    const long firstNew = nextSequence_;
    due_.clear();
    for (size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i].live && calls_[i].due <= time.time) due_.push_back(static_cast<int>(i));
    }
    std::sort(due_.begin(), due_.end(), [&](int a, int b) {
        const Call& x = calls_[static_cast<size_t>(a)];
        const Call& y = calls_[static_cast<size_t>(b)];
        return x.due != y.due ? x.due < y.due : x.sequence < y.sequence;
    });
    for (int index : due_) {
        Call& c = calls_[static_cast<size_t>(index)];
        // Cancelled by an earlier call this frame, or scheduled anew by one.
        if (!c.live || c.due > time.time || c.sequence >= firstNew) continue;
        Behaviour* target = c.target.get();
        Method method = c.method;
        if (c.period < 0.0f) {
            ReleaseCall(static_cast<size_t>(index));
        } else {
            c.due += c.period > 0.0f ? c.period : time.deltaTime;
            if (c.due <= time.time) c.due = time.time + c.period;  // never more than one call per frame
        }
        if (!target) {
            ReleaseCall(static_cast<size_t>(index));
            continue;
        }
        (target->*method)();
    }

    size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        Running& r = routines_[i];
        if (!r.live || r.routine.empty()) continue;
        if (!r.target) {
            r.live = false;
            r.routine.Reset();
            continue;
        }
        bool ready = false;
        switch (r.wait.kind) {
            case Wait::Kind::NextFrame:
                ready = r.lastFrame < time.frameCount;
                break;
            case Wait::Kind::Seconds:
                ready = time.time >= r.resumeAt;
                break;
            case Wait::Kind::RealSeconds:
                ready = time.realtimeSinceStartup >= r.resumeAt;
                break;
            case Wait::Kind::FixedStep:
            case Wait::Kind::Done:
                break;
        }
        if (ready) StepRoutine(routines_[i], time);
    }
}

void Scheduler::RunFixedStep(const Time& time) {
    size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        Running& r = routines_[i];
        if (!r.live || r.routine.empty() || r.wait.kind != Wait::Kind::FixedStep) continue;
        if (!r.target) {
            r.live = false;
            r.routine.Reset();
            continue;
        }
        StepRoutine(routines_[i], time);
    }
}

int Scheduler::PendingCalls() const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.live; }));
}

int Scheduler::RunningRoutines() const {
    return static_cast<int>(
        std::count_if(routines_.begin(), routines_.end(), [](const Running& r) { return r.live; }));
}

}  // namespace engine
