#pragma once
// Routine: step-wise work spread over frames, without C++ coroutines. A routine is a plain object whose
// Step() does a piece of work and says how long to wait before the next step, or that it is done. A routine
// may also be given as a function (RoutineFunction), which the scheduler keeps in its own slot.
#include <memory>

#include "engine/sched/RoutineFunction.h"
#include "engine/sched/Wait.h"

namespace engine {

class Routine {
public:
    virtual ~Routine() = default;
    virtual Wait Step() = 0;
};

// A routine from a function called once per step, for code that wants a Routine object of it.
class FunctionRoutine : public Routine {
public:
    explicit FunctionRoutine(RoutineFunction step) : step_(std::move(step)) {}
    Wait Step() override { return step_(); }

private:
    RoutineFunction step_;
};

// Identifies a started routine; 0 is no routine.
struct RoutineHandle {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace engine
