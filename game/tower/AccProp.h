#pragma once
// AccProp: the speed-up pick-up's own part: it spins in place. The ball's contact with it starts the
// speed-up and hands it back to the pick-ups' keeper (PlatformProp_Acc).
#include "engine/core/Behaviour.h"

class AccProp : public engine::Behaviour {
    ENGINE_COMPONENT(AccProp)

public:
    float spinSpeed = 120.0f;  // degrees a second about the vertical axis

    void Update() override;
};
