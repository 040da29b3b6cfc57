/*
 * Looks up the ball's rigid body on demand and keeps the reference, so every change to velocity or
 * the kinematic flag goes through one lookup and does nothing without a body.
 */
#include "game/ball/BallPhysics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

void BallPhysics::Awake() {
    Rigid();
}

engine::Rigidbody* BallPhysics::Rigid() {
    if (!rigid_ && gameObject()) rigid_ = gameObject()->GetComponent<engine::Rigidbody>();
    return rigid_.get();
}

void BallPhysics::SetVelocity() {
    const float now = time().time;
    if (now - lastSetVelocityTime < MinBounceInterval) return;
    // Stamped before the body is checked, so a call on a frozen ball also starts the wait: after
    // one at 2.00, a call at 2.05 returns early.
    lastSetVelocityTime = now;
    engine::Rigidbody* body = Rigid();
    if (body && !body->isKinematic) body->velocity = {0.0f, BounceSpeed, 0.0f};
}

void BallPhysics::SetKinematic(bool isKinematic) {
    if (engine::Rigidbody* body = Rigid()) {
        body->isKinematic = isKinematic;
        // A frozen ball must not fly off with its old speed when it is released.
        if (isKinematic) body->velocity = {0.0f, 0.0f, 0.0f};
    }
}

bool BallPhysics::IsKinematic() {
    engine::Rigidbody* body = Rigid();
    return body && body->isKinematic;
}
