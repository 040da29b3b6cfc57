#pragma once
// BallTrail: the trail behind the falling ball, one of several looks. Empty for now: filled in with the
// ball's presentation.
#include "game/core/Singletons.h"

class BallTrail : public MSingleton<BallTrail> {
    ENGINE_COMPONENT(BallTrail)

    enum class TrailType {
        None = -1,
        Blue = 0,
        Green = 1,
        Brown = 2,
        PS_Yellow = 3,
        Cheese = 4,
        BrownBrown = 5
    };

    TrailType currType = TrailType::Blue;

    void SelectTrail(TrailType type) { currType = type; }
    // The red look of a speed-up.
    void BeRed() {}
};
