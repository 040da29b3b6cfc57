#pragma once
// StoryColumn: the column of the story tower. Most looks put a fixed-height segment above every ring (its
// height the gap to the ring above: 18 above the first ring and the hard band, 17.5 above the middle band,
// 15 elsewhere), ten more above the first ring and six below the goal ring; the segment above a ring is
// recorded for it, to fade when the ball reaches the ring. Looks with height-typed segments add one per
// ring, which the music stave runs down; the others a tall column of equal segments for the whole level
// (or the music box's column).
//
// Owned by the tower (PlatformManager), which it is handed on every call.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/tower/CylinderHeightType.h"
#include "game/tower/RingMap.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class PlatformManager;

class StoryColumn {
public:
    std::vector<engine::Ref<engine::GameObject>> currCylinders;   // every segment placed in this run
    RingMap<engine::Ref<engine::Transform>> platformCylinderDic;  // ring -> the segment above it
    bool isFixedHeightCylinderNew = true;

    // A height-typed segment at the ring's place (looks that use them).
    void BornStoryFixedHeightCylinder(PlatformManager& tower, const engine::Vector3& position,
                                      CylinderHeightType type);
    // The fixed-height segment above `ring`, recorded for it.
    void BornStoryFixedHeightCylinderNew(PlatformManager& tower, engine::Transform* ring,
                                         CylinderHeightTypeNew type);
    // A fixed-height segment above `position`, recorded for no ring.
    void BornStoryFixedHeightCylinderNew(PlatformManager& tower, const engine::Vector3& position,
                                         CylinderHeightTypeNew type);
    // The tall column of the level (looks with a background column).
    void BornStoryCylinders(PlatformManager& tower);
    void BornMusicBoxCylinders(PlatformManager& tower);

    // The segment recorded above `ring`, no longer recorded; false when there is none.
    bool TakeSegmentOf(const engine::Transform* ring, engine::Ref<engine::Transform>& segment);
    // A continue: the segment above the ring of the death hides, and a low one takes its place above the
    // safe ring `revive` (which the music box moves to).
    void Revive(PlatformManager& tower, engine::Transform* died, engine::Transform* revive);
    // Every segment back to its pool.
    void Clear();

private:
    engine::Transform* SpawnSegment(PlatformManager& tower, std::string_view path);
};
