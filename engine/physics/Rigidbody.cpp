/*
 * Turns forces and velocities into movement of the object's transform. AddForce either changes
 * velocity at once or adds to a pending acceleration, which the next Integrate consumes. Enabling
 * and disabling enter and remove the body in the scene's physics world, which calls Integrate and
 * reads the motion it leaves behind.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::~Rigidbody() {
    // The world holds a raw pointer to the body, so it must be gone from there before the memory
    // is.
    if (slot_.registered()) slot_.world->Remove(*this);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    float inverseMass = 1.0f / std::max(mass, kMinimumMass);
    switch (mode) {
        case ForceMode::Force:
            pendingAcceleration_ += force * inverseMass;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            velocity += force * inverseMass;
            break;
        case ForceMode::VelocityChange:
            velocity += force;
            break;
    }
}

void Rigidbody::Integrate(float dt, const Vector3& gravity) {
    Vector3 acceleration = pendingAcceleration_;
    pendingAcceleration_ = Vector3(0);
    // Cleared before the early return, so a body that does not move leaves no old motion for the
    // sweep.
    stepMotion_ = Vector3(0);
    // Forces on a kinematic body are dropped, as it does not answer to them.
    if (isKinematic || !(dt > 0.0f)) return;
    if (useGravity) acceleration += gravity;
    velocity += acceleration * dt;
    // With drag 2 and dt 0.5 the velocity is halved: 1 / (1 + 1).
    velocity *= 1.0f / (1.0f + (drag > 0.0f ? drag : 0.0f) * dt);
    Transform* t = transform();
    stepMotion_ = velocity * dt;
    t->SetPosition(t->position() + stepMotion_);
    float speed = glm::length(angularVelocity);
    if (speed > 0.0f) {
        // The axis must have unit length, hence the division and the check for zero speed.
        Quaternion turn = glm::angleAxis(speed * dt, angularVelocity / speed);
        // As SetRotation(normalize(turn * rotation())), with the parent's world rotation worked out once.
        const Transform* parent = t->parent();
        if (!parent) {
            t->SetLocalRotation(glm::normalize(turn * t->localRotation()));
        } else {
            const Quaternion parentRotation = parent->rotation();
            const Quaternion world = glm::normalize(turn * (parentRotation * t->localRotation()));
            t->SetLocalRotation(glm::normalize(glm::inverse(parentRotation) * world));
        }
    }
}

void Rigidbody::OnEnable() {
    scene().physics().Add(*this);
}
void Rigidbody::OnDisable() {
    scene().physics().Remove(*this);
}

}  // namespace engine
