#include "game/bot/SkilledAim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

SkilledAim::SkilledAim(const PlayerSkill& skill, uint64_t seed) : skill_(skill), random_(seed) {}

void SkilledAim::Reset() {
    decided_.reset();
    error_ = 0.0f;
    waitFrames_ = 0;
    waited_ = false;
    sinceRest_ = 0;
}

void SkilledAim::Met() {
    decided_.reset();
    waitFrames_ = std::max(waitFrames_, skill_.reactionFrames);
}

float SkilledAim::Normal() {
    // Box-Muller on the seeded generator, so the same seed gives the same errors everywhere.
    constexpr float kTau = 6.2831853f;
    const float u = std::max(random_.Value(), 1e-7f);
    const float v = random_.Value();
    return std::sqrt(-2.0f * std::log(u)) * std::cos(kTau * v);
}

std::optional<float> SkilledAim::Follow(std::optional<float> wanted, float ball) {
    if (waitFrames_ > 0) {
        --waitFrames_;
        return std::nullopt;
    }
    if (!wanted) {
        decided_.reset();
        return std::nullopt;
    }
    if (!decided_ || std::abs(engine::DeltaAngle(*decided_, *wanted)) > kNewDecisionDegrees) {
        if (!waited_ && skill_.hesitationChance > 0.0f && random_.Value() < skill_.hesitationChance) {
            waited_ = true;
            waitFrames_ = random_.Range(skill_.hesitationFramesMin, skill_.hesitationFramesMax + 1) - 1;
            return std::nullopt;
        }
        waited_ = false;
        const float length = std::abs(engine::DeltaAngle(ball, *wanted));
        error_ = Normal() * (skill_.dragErrorDegrees + skill_.dragErrorShare * length);
        sinceRest_ = 0;
    }
    decided_ = wanted;
    // Once the drag has come to rest off its mark, the person sees the miss and, a reaction time later,
    // makes up half of it with a small second move.
    if (std::abs(engine::DeltaAngle(ball, *decided_ + error_)) > kAtRestDegrees) {
        sinceRest_ = 0;
    } else if (++sinceRest_ > skill_.reactionFrames) {
        error_ *= 0.5f;
        sinceRest_ = 0;
    }
    return engine::Repeat360(*decided_ + error_);
}
