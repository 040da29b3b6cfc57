#pragma once
// BacketBallNet: the net under the basketball ring. When the ball drops through the ring the net swishes
// (its pass clip, played over whatever else it plays) and the goal burst shows at its pivot. Its turn clips
// answer the turn messages, which nothing in this game sends.
#include <string>

#include "engine/core/Ref.h"
#include "game/core/Singletons.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class BacketBallNet : public engine::Behaviour {
    ENGINE_COMPONENT(BacketBallNet)

public:
    static constexpr float FadeSeconds = 0.1f;
    // The net's rim and the point under it where the goal burst shows.
    static constexpr const char* RimPath = "wang_01______________";
    static constexpr const char* PivotName = "PivotPos";

    std::string passClipName = "xiaQiu";
    std::string cwClipName = "shunShiZhen";
    std::string ccwClipName = "niShiZhen";
    std::string idleClipName = "Take 001";
    bool isInit = false;  // the turn listeners are registered

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The ball has dropped through the ring.
    void PlayPassAnim();
    void PlayCWClipName();
    void PlayCCWClipName();
    void GetButtonUp() {}

    engine::Animator* Animation() const { return anima_.get(); }
    // Where the goal burst shows, or none when the net lacks its pivot.
    engine::Transform* Pivot() const;

private:
    engine::Ref<engine::Animator> anima_;
};
