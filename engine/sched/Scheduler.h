#pragma once
// Scheduler: the delayed calls (Invoke) and step-wise routines of one scene's behaviours. The frame loop
// runs due calls and routines once per frame after Update, and routines waiting for a fixed step after
// each fixed step. Slots are reused, so scheduling allocates nothing once the scene has warmed up (a call
// name longer than the string's small buffer is the exception): a routine given as a function lives in its
// slot, only a Routine object handed over by pointer was allocated by its caller.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/sched/Routine.h"

namespace engine {

class Behaviour;
struct Time;

class Scheduler {
public:
    using Method = void (Behaviour::*)();

    // Room for a busy scene's calls and routines from the start (a fast fall keeps some fifty effect
    // timers running at once).
    Scheduler() {
        calls_.reserve(64);
        routines_.reserve(256);
    }

    // period < 0: once. period >= 0: repeating (0 fires every frame).
    void Invoke(Behaviour& target, std::string_view name, float due, float period, Method method);
    void CancelInvoke(const Behaviour& target, std::string_view name);
    void CancelInvoke(const Behaviour& target);
    bool IsInvoking(const Behaviour& target, std::string_view name) const;
    bool IsInvoking(const Behaviour& target) const;

    RoutineHandle StartRoutine(Behaviour& owner, std::unique_ptr<Routine> routine, const Time& time);
    RoutineHandle StartRoutine(Behaviour& owner, RoutineFunction step, const Time& time);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines(const Behaviour& owner);
    bool IsRunning(RoutineHandle handle) const;

    // Everything of a behaviour that is being destroyed.
    void Forget(const Behaviour& owner);

    // Once per frame, after Update: due calls (by game time), then routines whose wait is over.
    void RunFrame(const Time& time);
    // After each fixed step: routines waiting for it.
    void RunFixedStep(const Time& time);

    int PendingCalls() const;
    int RunningRoutines() const;

private:
    struct Call {
        Ref<Behaviour> target;
        const Behaviour* owner = nullptr;
        std::string name;
        float due = 0.0f;
        float period = -1.0f;
        Method method = nullptr;
        long sequence = 0;
        bool live = false;
    };
    // A routine's steps: a Routine object, or a step function kept here.
    struct Body {
        std::unique_ptr<Routine> object;
        RoutineFunction function;
        Wait Step() { return object ? object->Step() : function(); }
        bool empty() const { return !object && !function; }
        void Reset() {
            object.reset();
            function.Reset();
        }
    };
    struct Running {
        Ref<Behaviour> target;
        const Behaviour* owner = nullptr;
        Body routine;
        Wait wait;
        float resumeAt = 0.0f;
        int lastFrame = -1;
        int id = 0;
        bool live = false;
    };

    RoutineHandle Start(Behaviour& owner, Body body, const Time& time);
    bool StepRoutine(Running& r, const Time& time);  // false when the routine ended
    void Schedule(Running& r, const Wait& wait, const Time& time);
    int FreeCallSlot();
    void ReleaseCall(size_t index);

    std::vector<Call> calls_;
    size_t firstFreeCall_ = 0;  // no free slot lies below this one
    std::vector<int> due_;      // scratch for RunFrame, kept to avoid reallocating
    std::vector<Running> routines_;
    long nextSequence_ = 1;
    int nextRoutineId_ = 1;
};

}  // namespace engine
