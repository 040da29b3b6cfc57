#pragma once
// SkilledAim: turns the yaw the planner wants the ball at into the yaw a person of a given skill goes
// for. Yaws are fixed to the tower (they stay put while it turns). The person sees each wanted yaw
// `reactionFrames` late; a wanted yaw more than a few degrees from the one being carried out is a new
// decision, which now and then waits a little (hesitation) and which ends off by an error drawn once for
// it, a spread of degrees plus a share of the drag's length. Small moves of the wanted yaw within one
// decision are followed with the same error. Seeded, so a run is reproducible.
#include <cstdint>
#include <deque>
#include <optional>

#include "engine/core/Random.h"
#include "game/bot/PlayerSkill.h"

class SkilledAim {
public:
    // A wanted yaw this far from the decision being carried out is a new decision.
    static constexpr float kNewDecisionDegrees = 4.0f;

    SkilledAim(const PlayerSkill& skill, uint64_t seed);

    // Called once a frame. `wanted`: where the plan wants the ball (none: keep the tower still);
    // `ball`: where the ball is now. Returns where the finger takes the ball, none to keep still.
    std::optional<float> Follow(std::optional<float> wanted, float ball);
    // The decision being carried out, without its error (none while keeping still).
    std::optional<float> Decided() const { return decided_; }
    // Forgets what was seen and decided: a new run.
    void Reset();

private:
    float Normal();

    PlayerSkill skill_;
    engine::Random random_;
    std::deque<std::optional<float>> seen_;  // wanted yaws not yet reacted to, oldest first
    std::optional<float> decided_;
    float error_ = 0.0f;
    int waitFrames_ = 0;
    bool waited_ = false;  // the coming decision has had its wait
};
