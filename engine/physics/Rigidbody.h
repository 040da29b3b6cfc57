#pragma once
// Rigidbody: moves its object under velocity, angular velocity, linear drag and the world's gravity, once
// per fixed step, while it is enabled and its object is active. A kinematic body is moved by code only: the
// step leaves it (and its velocity) alone. Bodies do not collide with each other; contacts are triggers.
//
// Units: velocity in units per second, angular velocity in radians per second about a world axis.
// One step of length dt, in this order:
//   velocity += (gravity if useGravity, plus pending forces / mass and accelerations) * dt
//   velocity *= 1 / (1 + drag * dt)              linear drag; never reverses the motion, whatever the drag
//   position += velocity * dt                     the world position of the object's transform
//   rotation  = turn of |angularVelocity| * dt about angularVelocity, applied in world space
// With gravity g and drag k > 0 the velocity settles at g / k.
//
// Swept contacts (sweepContacts, off by default): the sphere colliders of the body's object are tested
// along the whole way the body moved in the step against the colliders on the layers of sweepLayers, not
// only where it ends, so a fast body cannot pass through such a thin collider between two steps. When it
// would have, it is put back where it first touched the collider, keeping its velocity, and the contact is
// reported as usual (see PhysicsWorld). Colliders on other layers (markers the body is meant to fly
// through) are tested where the step ends, as without the sweep.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsSlot.h"

namespace engine {

enum class ForceMode {
    Force,           // a force, spread over the next step: velocity += force / mass * dt
    Acceleration,    // like Force, ignoring the mass
    Impulse,         // at once: velocity += force / mass
    VelocityChange,  // at once: velocity += force
};

class Rigidbody final : public Behaviour {
    ENGINE_COMPONENT(Rigidbody)

    Rigidbody() = default;
    Rigidbody(const Rigidbody&) = default;
    ~Rigidbody() override;

    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1.0f;  // at least kMinimumMass is used
    float drag = 0.0f;  // a negative drag is taken as 0
    Vector3 velocity{0, 0, 0};
    Vector3 angularVelocity{0, 0, 0};
    bool sweepContacts = false;
    int sweepLayers = -1;  // bit n for layer n; all layers unless set

    static constexpr float kMinimumMass = 1e-7f;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    // One fixed step of `dt` seconds under `gravity`; the world calls it for every registered body.
    void Integrate(float dt, const Vector3& gravity);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    Vector3 pendingAcceleration_{0, 0, 0};  // from Force and Acceleration, used by the next step
    Vector3 stepMotion_{0, 0, 0};           // how far the last step moved the body
    PhysicsSlot slot_;
};

}  // namespace engine
