#pragma once
// PlatformProp_Acc: the speed-up pick-ups (behind the switch IsBornSpeedUpProp, off in the shipped game).
// When the tower places an ordinary ring, now and then a pick-up is put over one of its safe keys, where
// the ball's path crosses the key, and it turns with the ring. The ball that touches it falls through
// the next rings in a speed-up (the ball's rules); the pick-up then goes back to its pool, as it does
// when its ring is passed or the run ends.
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/SceneGeometry.h"
#include "game/core/Singletons.h"

namespace engine {
class Transform;
}

class PlatformProp_Acc : public MSingleton<PlatformProp_Acc> {
    ENGINE_COMPONENT(PlatformProp_Acc)

public:
    int chancePercent = 12;    // of an ordinary ring getting a pick-up
    int firstRing = 3;         // rings placed in a run before the first pick-up may come
    float heightAbove = 2.6f;  // over the key's top
    float trackRadius = SceneGeometry::kBallTrack;

    // The pick-ups out now, each with the key it floats over.
    struct Placed {
        engine::Ref<engine::Transform> prop;
        engine::Ref<engine::Transform> ring;
        engine::Ref<engine::Transform> key;
    };
    std::vector<Placed> placed;

    void Awake() override;
    void LateUpdate() override;

    // The tower placed an ordinary ring (`ringsPlaced` in this run so far, this one included).
    void BornProp(engine::Transform* ring, int ringsPlaced);
    // The ball touched the pick-up (its root).
    void Take(const engine::Transform* prop);
    // Every pick-up back to its pool; the tower calls it when it clears itself for a new run.
    void DespawnAll();

private:
    void Despawn(size_t index);
    void Follow(const Placed& p) const;
};
