#include "game/bot/SkilledAim.h"

#include <cmath>

#include "engine/core/Math.h"

SkilledAim::SkilledAim(const PlayerSkill& skill, uint64_t seed) : skill_(skill), random_(seed) {}

void SkilledAim::Reset() {
    seen_.clear();
    decided_.reset();
    error_ = 0.0f;
    waitFrames_ = 0;
    waited_ = false;
}

float SkilledAim::Normal() {
    // Box-Muller on the scene-independent generator, so the same seed gives the same errors everywhere.
    constexpr float kTau = 6.2831853f;
    const float u = std::max(random_.Value(), 1e-7f);
    const float v = random_.Value();
    return std::sqrt(-2.0f * std::log(u)) * std::cos(kTau * v);
}

std::optional<float> SkilledAim::Follow(std::optional<float> wanted, float ball) {
    auto carried = [&]() -> std::optional<float> {
        if (!decided_) return std::nullopt;
        return engine::Repeat360(*decided_ + error_);
    };
    seen_.push_back(wanted);
    if (static_cast<int>(seen_.size()) <= skill_.reactionFrames) return carried();
    const std::optional<float> perceived = seen_.front();
    seen_.pop_front();
    if (waitFrames_ > 0) {
        --waitFrames_;
        return carried();
    }
    if (!perceived) {
        decided_.reset();
        return std::nullopt;
    }
    if (!decided_ || std::abs(engine::DeltaAngle(*decided_, *perceived)) > kNewDecisionDegrees) {
        if (!waited_ && skill_.hesitationChance > 0.0f && random_.Value() < skill_.hesitationChance) {
            waited_ = true;
            waitFrames_ = random_.Range(skill_.hesitationFramesMin, skill_.hesitationFramesMax + 1);
            return carried();
        }
        waited_ = false;
        const float length = std::abs(engine::DeltaAngle(ball, *perceived));
        error_ = Normal() * (skill_.dragErrorDegrees + skill_.dragErrorShare * length);
    }
    decided_ = perceived;
    return carried();
}
