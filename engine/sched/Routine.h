#pragma once
// Routine: step-wise work spread over frames, without C++ coroutines. A routine is a plain object whose
// Step() does a piece of work and says how long to wait before the next step, or that it is done.
#include <functional>
#include <memory>

namespace engine {

struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, FixedStep, Done };
    Kind kind = Kind::NextFrame;
    float seconds = 0.0f;

    static Wait NextFrame() { return {Kind::NextFrame, 0.0f}; }
    static Wait Seconds(float s) { return {Kind::Seconds, s}; }          // game time (scaled)
    static Wait RealSeconds(float s) { return {Kind::RealSeconds, s}; }  // unaffected by time scale
    static Wait FixedStep() { return {Kind::FixedStep, 0.0f}; }          // after the next fixed step
    static Wait Done() { return {Kind::Done, 0.0f}; }
};

class Routine {
public:
    virtual ~Routine() = default;
    virtual Wait Step() = 0;
};

// A routine from a function called once per step; keep the routine's state in the lambda's captures.
using RoutineFunction = std::function<Wait()>;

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
