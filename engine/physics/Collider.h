#pragma once
// Collider: the base of the shapes the physics world knows (sphere, box, ring sector). A collider takes part
// in physics while it is enabled and its object is active: it registers with the scene's PhysicsWorld in
// OnEnable and leaves it in OnDisable. A trigger collider reports OnTriggerEnter when it starts to overlap
// another collider (PhysicsWorld says which pairs are tested); colliders never push each other, a solid one
// only stops rays.
//
// The shape is placed by the object's world pose: position, rotation and scale of its transform.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsSlot.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldPose.h"

namespace engine {

struct BoundingSphere {
    Vector3 center{0, 0, 0};
    float radius = 0.0f;
};

class Collider : public Behaviour {
public:
    Collider() = default;
    Collider(const Collider&) = default;
    ~Collider() override;

    Collider* AsCollider() final { return this; }
    // The component as a collider, or null: two virtual calls where a dynamic_cast to this base of
    // several shapes walks the class tree (GetComponent<Collider> uses it; see ComponentCast).
    static Collider* CastFrom(Component* component) {
        Behaviour* behaviour = component->AsBehaviour();
        return behaviour ? behaviour->AsCollider() : nullptr;
    }

    bool isTrigger = false;

    // The layer of the collider's object, tested against ray and overlap layer masks.
    int layer() const;
    // The world box around the collider, from its current pose.
    Bounds bounds() const;
    bool OverlapsSphere(const Vector3& center, float radius) const;
    // The first point where a ray enters this collider (the direction need not be unit length).
    std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                      float maxDistance) const;

    // The shape at a given world pose; the world reads each pose once per step and asks these.
    virtual BoundingSphere ShapeSphere(const WorldPose& pose) const = 0;
    virtual bool ShapeOverlapsSphere(const WorldPose& pose, const Vector3& center, float radius) const = 0;
    // The distance from a world point to the shape (0 inside it; infinite for a shape that is nowhere).
    virtual float ShapeDistance(const WorldPose& pose, const Vector3& point) const = 0;
    // `direction` is unit length here.
    virtual std::optional<RaycastHit> ShapeRaycast(const WorldPose& pose, const Vector3& origin,
                                                   const Vector3& direction, float maxDistance) const = 0;
    virtual Bounds ShapeBounds(const WorldPose& pose) const = 0;
    // A distance from the object's origin within which the whole shape lies at a world scale of `scale`,
    // whatever the position and rotation: nothing farther can overlap it or be met by a sweep. Negative
    // for a shape that is nowhere (touches nothing). The world's broad phase asks it every step for every
    // collider it may leave out, so a shape whose sizes are costly to work out should answer cheaply (by
    // default: from ShapeSphere, infinite when that has no radius).
    virtual float ShapeReach(const Vector3& scale) const;

    void OnEnable() final;
    void OnDisable() final;

protected:
    // The world box around a box of half sizes `extents` centred on `center`, turned by `rotation`.
    static Bounds TurnedBoxBounds(const Vector3& center, const Quaternion& rotation, const Vector3& extents);

private:
    friend class PhysicsWorld;
    PhysicsSlot slot_;
};

}  // namespace engine
