#pragma once
// ColliderNearness: the physics world's broad phase. It tells, cheaply, that a collider cannot reach a given
// sphere, so that the world need not read the collider's world pose or test its shape at all. A turning
// tower turns every ring under it, so poses read from the world change every step; what stays is where
// each collider sits in the frame of its topmost ancestor (its root). That place is kept per collider
// slot, with the change counts of the transforms from the collider up to the root, and is read again only
// when one of those counts moved. Each step the sphere is taken into the root's frame once, and a collider
// whose origin is farther from it than the sphere's radius, the shape's reach about its origin
// (Collider::ShapeReach, asked every time, so changed sizes count at once) and a margin for rounding is far.
//
// The answer is only ever "surely far" or "look closer": a collider that is not far is tested exactly as
// before, so contacts are the same as without the broad phase. Colliders deeper than kMaxDepth below their
// root, and roots of a zero scale, always get "look closer".
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WorldPose.h"

namespace engine {

class Transform;

class ColliderNearness {
public:
    static constexpr int kMaxDepth = 4;  // transforms from the collider up to (not counting) its root

    // Room for that many collider slots; new slots start unknown.
    void Reserve(size_t slots) { places_.reserve(slots); }
    // A slot was given to another collider (or freed): what was known of it is dropped.
    void Forget(int slot);
    // Call at the start of each step: roots may have moved since the last.
    void BeginStep() { lastRoot_ = nullptr; }

    // True when `collider` (registered at `slot`) cannot reach the sphere: no point of its shape lies in it,
    // so the shape neither overlaps a sphere inside it nor meets one swept through it.
    bool Far(int slot, const Collider& collider, const BoundingSphere& sphere);

private:
    struct Place {
        int depth = -1;  // transforms counted below the root; -1: not known
        uint32_t changes[kMaxDepth] = {};
        Vector3 origin{0, 0, 0};  // the collider's origin in its root's frame
        Vector3 scale{1, 1, 1};   // its scale relative to the root
        float distance = 0.0f;    // of the origin from the root's
    };
    // Where the sphere under test is in one root's frame.
    struct RootView {
        WorldPose pose;
        float smallestScale = 0.0f;  // of the root's scale, in absolute value
        float largestScale = 0.0f;
        float magnitude = 0.0f;  // of the sphere's centre and the root's position, for the margin
        Vector3 sphereCenter{0, 0, 0};
    };

    // The root, while the place still holds; none when it must be read again.
    static const Transform* StillValid(const Place& place, const Transform& t);
    static Place Read(const Transform& t);
    const RootView& ViewFrom(const Transform& root, const BoundingSphere& sphere) {
        if (&root == lastRoot_ && sphere.center == lastSphere_.center) return view_;
        return NewView(root, sphere);
    }
    const RootView& NewView(const Transform& root, const BoundingSphere& sphere);

    std::vector<Place> places_;  // by collider slot
    const Transform* lastRoot_ = nullptr;
    BoundingSphere lastSphere_;
    RootView view_;
};

}  // namespace engine
