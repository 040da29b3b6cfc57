#pragma once
// TrailChangeColor1: a pair of trails (normal and red) that swap while the ball falls through rings without
// touching. Empty for now: filled in with the colour reactions.
#include "engine/core/Behaviour.h"

class TrailChangeColor1 : public engine::Behaviour {
    ENGINE_COMPONENT(TrailChangeColor1)

    // Drops the normal trail's points, so it starts fresh at the ball (run start, continue).
    void ClearNormalTrail() {}
};
