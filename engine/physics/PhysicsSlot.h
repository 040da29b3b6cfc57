#pragma once
// PhysicsSlot: where a collider or body sits in its scene's PhysicsWorld while it is registered. A copy of a
// component (Instantiate) is a new component that registers on its own, so a copied slot starts empty.
namespace engine {

class PhysicsWorld;

struct PhysicsSlot {
    PhysicsWorld* world = nullptr;
    int index = -1;

    PhysicsSlot() = default;
    PhysicsSlot(const PhysicsSlot&) {}
    PhysicsSlot& operator=(const PhysicsSlot&) = delete;
    bool registered() const { return world != nullptr; }
    void Clear() {
        world = nullptr;
        index = -1;
    }
};

}  // namespace engine
