#pragma once
// PlatformBreakEffect: the break particles of themes that break passed rings instead of scattering them.
// The effect shows in the 3D interface layer, over the spot of the screen where the ring was: placed at
// `distance` in front of that layer's camera. It lives 5 s; once it has risen 15 units above where it
// started it goes along with the ball.
#include <string_view>

#include "engine/core/Ref.h"
#include "game/core/Singletons.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class PlatformBreakEffect : public MSingleton<PlatformBreakEffect> {
    ENGINE_COMPONENT(PlatformBreakEffect)

    static constexpr float LifeSeconds = 5.0f;
    static constexpr float RiseToFollow = 15.0f;
    // Effects alive at once, made at start in a theme that breaks its rings, so play creates none. Every
    // entry passed shows one for 5 s, a super break from a streak of three on: a story smash through a tall
    // stack showed 54 at once (levels 30-100), plain breaks 15 at the most (story and 1000-ring endless
    // runs).
    static constexpr int BreakEffectsAtStart = 16;
    static constexpr int SuperBreakEffectsAtStart = 64;

    engine::Ref<engine::Transform> parent;       // inside the interface layer
    engine::Ref<engine::Camera> uiRoot3DCamera;  // the camera of that layer
    float distance = 60.0f;

    void Start() override;

    void ShowBreakEffect(engine::Transform* platTrans);
    void ShowSuperBreakEffect(engine::Transform* platTrans);

private:
    void Show(std::string_view path, engine::Transform* platTrans);
    void FollowAndExpire(engine::Transform* effect);
};
