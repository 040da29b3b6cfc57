#pragma once
// BallPhysics: the ball's rigid body and its bounce. A bounce sets the velocity straight up at a fixed speed,
// whatever it was, but at most once every 0.1 s of game time.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

class BallPhysics : public engine::Behaviour {
    ENGINE_COMPONENT(BallPhysics)

    static constexpr float BounceSpeed = 60.0f;
    static constexpr float MinBounceInterval = 0.1f;

    float lastSetVelocityTime = -1.0f;

    // The rigid body on the ball's object (taken on first use), or none.
    engine::Rigidbody* Rigid();

    void Awake() override;
    void SetVelocity();
    void SetKinematic(bool isKinematic);
    bool IsKinematic();

private:
    engine::Ref<engine::Rigidbody> rigid_;
};
