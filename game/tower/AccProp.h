#pragma once
// AccProp: the speed-up pick-up's own part: it spins in place and tells the pick-ups' keeper when the ball
// touches it (the ball starts its speed-up from the same contact).
#include "engine/core/Behaviour.h"

class AccProp : public engine::Behaviour {
    ENGINE_COMPONENT(AccProp)

public:
    float spinSpeed = 120.0f;  // degrees a second about the vertical axis

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
