#pragma once
// RingPass: what becomes of a ring the ball passes. In most looks it flies apart: it leaves the tower's
// turn, its moving parts stop, the piece under the ball is cut in two, its parts are thrown outwards and
// spin, and 0.8 s later they are put back together and the ring returns to its pool. In looks that break
// rings it goes back to its pool at once and a break effect shows (a bigger one after a streak). A ring
// passed with a streak of three or more while smashing is struck first. It also catches up the entries a
// fast ball passed within one physics step.
//
// Owned by the tower (PlatformManager), which it is handed on every call.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine
class PlatformEntity;
class PlatformManager;

class RingPass {
public:
    std::vector<engine::Ref<PlatformEntity>> destroyingPlatformEntities;  // rings flying apart

    // The ball passed the story tower's current entry with a streak of `continuousCount`.
    void PassStoryPlatform(PlatformManager& tower, int continuousCount, bool isShock);
    // A passed ring in a look that breaks rings: back to its pool, the break effect in its place.
    void BreakPlatform(PlatformManager& tower, engine::Transform* ring, int continuousCount);
    // A passed ring flies apart and is restored 0.8 s later.
    void DestroyPlatformMethod(PlatformManager& tower, engine::Transform* ring);
    void ExplodePlatform(PlatformManager& tower, PlatformEntity* entity);
    void DoExplode(PlatformManager& tower, engine::Rigidbody* body);
    // Passes every entry above `position` (ten at most), for a ball that fell past them in one step.
    void CheckBeforeTrigger(PlatformManager& tower, const engine::Vector3& position);
    // The rings still flying apart are put back together at once (a new run).
    void Clear();

private:
    void RestorePlatform(PlatformManager& tower, PlatformEntity* entity);
};
