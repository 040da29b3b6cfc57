#pragma once
// Wait: what a routine's step asks for before its next step.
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

}  // namespace engine
