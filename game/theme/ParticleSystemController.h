#pragma once
// ParticleSystemController: the scene's shock burst and cut flash around the ball.
// Empty for now: filled in with the hit and break effects.
#include "game/core/Singletons.h"

class ParticleSystemController : public MSingleton<ParticleSystemController> {
    ENGINE_COMPONENT(ParticleSystemController)

    // The burst of a smash with a streak of `count` entries.
    void ShowShockEffect(int /*count*/) {}
    // The flash shown when a ring is passed without a smash.
    void ShowCutEffect() {}
};
