#pragma once
// NetRow: the basketball nets that hang under the rings, in the ball's lane. Each of the next few rings of
// the tower has a net under it, level with the ball's track whatever the tower's turn; when the ball drops
// through a ring, that ring's net swishes and shows the goal burst (BacketBallNet::PlayPassAnim), stays a
// moment while it plays and then moves on under a ring further down. A smash passes the ring with the
// ball going up: no swish.
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/SceneGeometry.h"
#include "game/core/Singletons.h"

namespace engine {
class GameObject;
}
class BacketBallNet;

class NetRow : public engine::Behaviour {
    ENGINE_COMPONENT(NetRow)

public:
    static constexpr float HangBelow = 1.0f;     // from the ring's centre to the net's rim
    static constexpr float SwishSeconds = 0.6f;  // a passed ring's net stays this long

    // Scene settings: the nets, and the lane they hang in (the ball's distance in front of the tower).
    std::vector<engine::Ref<BacketBallNet>> nets;
    float laneZ = -SceneGeometry::kBallTrack;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    // "Messenger_StartGame": a new tower; every net is free again.
    void ClearNets();

private:
    struct Hang {
        engine::Ref<engine::GameObject> ring;  // none: the net is free
        float ringY = 0.0f;
        float releasedAt = -1.0f;  // when its ring was passed, or -1
    };

    void NextRings(std::vector<engine::GameObject*>& out) const;
    bool Holds(const engine::GameObject* ring) const;
    void Release(size_t i);
    void Place(size_t i);

    std::vector<Hang> hangs_;
    std::vector<engine::GameObject*> wanted_;  // kept: filled every frame
};
