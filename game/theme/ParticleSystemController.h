#pragma once
// ParticleSystemController: the effects around the ball: the burst of a smash, the flash of a ring cut as
// the ball falls through it, and the goal burst in a net. The heavy two run on the best device tier only;
// the smash burst also needs a theme with drop effects and a streak of at least three.
#include <string_view>

#include "game/core/Singletons.h"

namespace engine {
class Transform;
}

class ParticleSystemController : public MSingleton<ParticleSystemController> {
    ENGINE_COMPONENT(ParticleSystemController)

    static constexpr const char* CutEffectPath = "PoolManager/5 Effect_Piano/CutEffect";
    static constexpr float ShockSeconds = 3.0f;
    static constexpr float CutSeconds = 3.0f;
    static constexpr float GoalSeconds = 1.5f;
    // Flashes alive at once on the fastest falls (a flash lives 3 s and every entry passed shows one), and
    // smash bursts: made at start, so play creates none.
    static constexpr int CutEffectsAtStart = 48;
    static constexpr int ShockEffectsAtStart = 2;
    // Ripples under the ball's bounces (one lives 0.4 s), in a theme that shows them.
    static constexpr int RipplesAtStart = 4;

    void Start() override;

    // The burst of a smash with a streak of `count`.
    void ShowShockEffect(int count);
    // The flash shown when a ring is passed without a smash.
    void ShowCutEffect();
    // The goal burst under `parent` (the net's pivot).
    void ShowGoalEffect(engine::Transform* parent);

private:
    void ShowAtBall(std::string_view path, float seconds);
};
