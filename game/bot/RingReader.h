#pragma once
// RingReader: reads the rings below the ball as RingShapes, frame after frame. What each part of a ring is
// (its sector collider, its swing, whether it is a hazard, a key or the goal) stays the same while the
// ring holds the same parts, so the reader looks that up once per ring and keeps it; where the parts are,
// whether they are on, their sizes and their swings are read afresh every time.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/bot/RingShape.h"

namespace engine {
class GameObject;
class RingSectorCollider;
class Transform;
}  // namespace engine
class PlatformRotate;

class RingReader {
public:
    RingShape Read(const engine::Transform& ring, int entryIndex);

private:
    struct Part {
        engine::Ref<engine::GameObject> object;
        size_t components = 0;  // a part that gains or loses a component is looked up again
        engine::RingSectorCollider* sector = nullptr;
        PlatformRotate* swing = nullptr;
        bool hazard = false;
        bool goal = false;
        bool key = false;
    };
    struct Ring {
        engine::Ref<engine::Transform> ring;
        std::vector<engine::Transform*> children;
        std::vector<Part> parts;
        uint64_t lastRead = 0;
    };
    static constexpr size_t kRingsKept = 16;

    // The kept parts of `ring`, looked up again when its parts have changed.
    const Ring& PartsOf(const engine::Transform& ring);
    static bool StillTheSame(const Ring& kept);
    static void LookUp(const engine::Transform& ring, Ring& kept);

    std::vector<Ring> rings_;
    uint64_t reads_ = 0;
};
