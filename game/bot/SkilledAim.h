#pragma once
// SkilledAim: turns the yaw the planner wants the ball at into the yaw a person of a given skill goes
// for. Yaws are fixed to the tower (they stay put while it turns). After a surprise (a bounce they did
// not plan, a ring under the ball they had not planned for, the start of play) the person keeps still
// for their reaction time before moving; the planner is told, so it plans with the time the person
// really has. A wanted yaw more than a few degrees from the
// one being gone for is a new decision: now and then it waits a little first (hesitation), and it ends
// off by an error drawn once for it, a spread of degrees plus a share of the drag's length, half of which
// the person makes up each reaction time once the drag has come to rest. Small moves of the wanted yaw
// within one decision are followed with the same error. Seeded, so a run is
// reproducible.
#include <cstdint>
#include <optional>

#include "engine/core/Random.h"
#include "game/bot/PlayerSkill.h"

class SkilledAim {
public:
    // A wanted yaw this far from the decision being carried out is a new decision.
    static constexpr float kNewDecisionDegrees = 4.0f;
    // The ball this near where the finger takes it: the drag has come to rest.
    static constexpr float kAtRestDegrees = 1.0f;

    SkilledAim(const PlayerSkill& skill, uint64_t seed);

    // Something the person did not plan for: what comes next is seen a reaction time late.
    void Met();
    // Frames from now before the finger moves.
    int WaitFrames() const { return waitFrames_; }
    // Called once a frame. `wanted`: where the plan wants the ball (none: keep the tower still);
    // `ball`: where the ball is now. Returns where the finger takes the ball, none to keep still.
    std::optional<float> Follow(std::optional<float> wanted, float ball);
    // The decision being carried out, without its error (none while keeping still).
    std::optional<float> Decided() const { return decided_; }
    // Forgets what was decided: a new run.
    void Reset();

private:
    float Normal();

    PlayerSkill skill_;
    engine::Random random_;
    std::optional<float> decided_;
    float error_ = 0.0f;
    int waitFrames_ = 0;
    bool waited_ = false;  // the coming decision has had its hesitation
    int sinceRest_ = 0;    // frames the drag has been at rest off its mark
};
