#pragma once
// BallParticle: the streak particles that grow while the ball falls through rings without touching, in
// four tiers. Empty for now: filled in with the ball's presentation.
#include "game/core/Singletons.h"

class BallParticle : public MSingleton<BallParticle> {
    ENGINE_COMPONENT(BallParticle)

    enum class SpeedUp01Type { None = -1, Fire = 0 };
    enum class SpeedUp02Type { None = -1, FireSmoke = 0 };
    enum class SpeedUp03Type { None = -1, LargeFireSmoke = 0 };
    enum class SpeedUp04Type { None = -1, LargeFireSmokeLight = 0 };

    SpeedUp01Type currSpeedUp01Type = SpeedUp01Type::None;
    SpeedUp02Type currSpeedUp02Type = SpeedUp02Type::None;
    SpeedUp03Type currSpeedUp03Type = SpeedUp03Type::None;
    SpeedUp04Type currSpeedUp04Type = SpeedUp04Type::None;

    // Every tier at once: the speed-up look.
    void ShowAllParticle() {}
};
