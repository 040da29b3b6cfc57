#pragma once
// GoalLabel: the floating "+N" the HUD spawns from the UI pool for every scoring ring. It plays its
// scale, alpha and position tweens and goes back to its pool after 3 s, or as soon as it is disabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class TweenAlpha;
class TweenPosition;
class TweenScale;
}  // namespace engine

class GoalLabel : public engine::Behaviour {
    ENGINE_COMPONENT(GoalLabel)

    static constexpr float LifeSeconds = 3.0f;

    engine::Ref<engine::TweenAlpha> ta;
    engine::Ref<engine::TweenPosition> tp;
    engine::Ref<engine::TweenScale> ts;
    engine::Ref<engine::Label> scoreUILabel;

    void Init(int score);
    void Despawn();
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;
};
