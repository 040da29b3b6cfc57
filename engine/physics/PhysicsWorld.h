#pragma once
// PhysicsWorld: the bodies and colliders of one scene, under one gravity. Each fixed step (Step) first moves
// the bodies, then finds the colliders that overlap and calls OnTriggerEnter for every pair that starts to
// overlap in this step, on every behaviour of both objects (each gets the other collider).
//
// Contacts: a pair counts when at least one of the two is a trigger. Sphere colliders are tested against
// every shape (sphere, box, ring sector); box-box, box-sector and sector-sector pairs are never tested, as
// nothing in the game needs them. No rigid body is needed on either side.
//
// Swept contacts: a sphere whose object has a body with sweepContacts is also tested along the way the
// body moved in this step, against the colliders on the body's sweepLayers (other colliders stand where
// they are at the end of the step; sphere-sphere pairs and colliders on other layers are tested at the end
// only). A pair overlapping at the end is found as always. When the way crosses a collider that the end
// does not overlap, that the sphere did not overlap in the last step and does not touch where the way
// starts, the body stops where it first touched the nearest such collider: it is moved back there, keeping
// its velocity, and the contacts of the step are those it touches there. So a fast ball lands on a thin ring
// segment instead of passing it, and a step that crosses nothing goes exactly as without the sweep. Only
// the body's own motion is swept: a body moved by code, or a collider moved under it, is judged where it is.
//
// Callbacks run after the whole step has been searched, so they may disable colliders, move, deactivate or
// destroy objects: a pair whose collider has left the world since (disabled, inactive, destroyed) gets no
// further callbacks. All callbacks of one step run inside the same fixed step, so they read the same time.
//
// Broad phase: a collider that ColliderNearness finds far from a sphere's reach in this step is not tested
// against it, and its world pose is only read when some sphere comes near it (or when a sweep moves a body
// back while later spheres remain to be tested). The pairs found are those of testing every pair.
//
// Queries (Raycast, OverlapSphere) see every registered collider, triggers included, filtered by layer mask.
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderNearness.h"
#include "engine/physics/OverlapTracker.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Scene;
class Rigidbody;

class PhysicsWorld {
public:
    static constexpr int kAllLayers = -1;
    static constexpr size_t kRoomFor = 2048;

    // Room for a tower's worth of colliders and bodies from the start, so that pieces entering play in its
    // first minutes do not grow the lists.
    explicit PhysicsWorld(Scene& scene) : scene_(scene) {
        colliders_.reserve(kRoomFor);
        freeSlots_.reserve(kRoomFor);
        bodies_.reserve(kRoomFor);
        placed_.reserve(kRoomFor);
        nearness_.Reserve(kRoomFor);
        entered_.reserve(64);
        touches_.reserve(64);
    }
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Scene& scene() const { return scene_; }
    const Vector3& gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity) { gravity_ = gravity; }

    // One fixed step of `dt` seconds: integrate bodies, then report new trigger contacts.
    void Step(float dt);

    // The nearest collider on a layer in `layerMask` (bit n for layer n) that the ray enters within
    // maxDistance. Colliders the ray starts inside are not hit. No hit for a zero direction.
    std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                      float maxDistance = INFINITY, int layerMask = kAllLayers) const;
    // Colliders on a layer in `layerMask` that touch the sphere, in registration order.
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                         int layerMask = kAllLayers) const;

    int ColliderCount() const { return liveColliders_; }
    int BodyCount() const { return static_cast<int>(bodies_.size()); }
    // Pairs found overlapping in the last step.
    int OverlappingPairs() const { return overlaps_.Count(); }

    // Colliders and bodies call these from OnEnable and OnDisable.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    // Layer n (0..31) is in the mask when bit n is set; objects on other layers are in no mask.
    static bool InLayerMask(int layer, int layerMask);

private:
    struct ColliderEntry {
        Collider* collider = nullptr;  // none: a free slot
        uint32_t serial = 0;           // new for every registration
        bool sphere = false;
    };
    struct Placed {
        WorldPose pose;
        BoundingSphere sphere;
        Rigidbody* sweptBody = nullptr;  // a sphere's body whose motion is swept
        Vector3 motion{0, 0, 0};         // and that motion in this step
        int sweepLayers = 0;
        uint32_t step = 0;  // the step it was placed in
    };
    // A collider the sphere under test touches in this step: at the end of its way (along < 0) or at a
    // part of its way.
    struct Touch {
        int slot;
        uint32_t serial;
        float along;
    };
    struct Contact {
        int slotA;
        uint32_t serialA;
        int slotB;
        uint32_t serialB;
    };

    void PlaceColliders();
    // The collider's place in this step, read now if it was not read yet.
    const Placed& PlaceOf(size_t slot);
    void PlaceRest();
    void FindContacts();
    void TestSphereAgainstAll(int sphereSlot);
    // Where the way of a swept sphere ends, given what it touches; 1 when it goes all the way.
    float StopOfSweep(int sphereSlot, const BoundingSphere& ball, const Vector3& motion);
    Rigidbody* SweptBodyOf(const Collider& sphere) const;
    void DispatchContacts();
    // Calls OnTriggerEnter(other) on the behaviours of self's object while both are still registered.
    void Notify(int selfSlot, uint32_t selfSerial, int otherSlot, uint32_t otherSerial);
    bool Live(int slot, uint32_t serial) const;

    Scene& scene_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::vector<ColliderEntry> colliders_;
    std::vector<int> freeSlots_;
    uint32_t nextSerial_ = 1;
    int liveColliders_ = 0;
    std::vector<Rigidbody*> bodies_;
    // Scratch of one step, kept between steps so that a steady scene steps without allocating.
    std::vector<Placed> placed_;  // by collider slot
    uint32_t step_ = 0;           // counts steps, so a place tells whether it is this step's
    ColliderNearness nearness_;
    std::vector<Contact> entered_;  // pairs that started to overlap, in the order they were found
    std::vector<Touch> touches_;    // what the sphere under test touches
    OverlapTracker overlaps_;
};

}  // namespace engine
