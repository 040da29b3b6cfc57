#pragma once
// ShockEffect: the smash label the HUD spawns from the UI pool when a streak smashes a ring; its text
// grows with the streak (in rings, from 2 up) and it goes back to its pool after 3 s.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class Sprite;
class TweenAlpha;
class TweenPosition;
class TweenScale;
}  // namespace engine

class ShockEffect : public engine::Behaviour {
    ENGINE_COMPONENT(ShockEffect)

    static constexpr float LifeSeconds = 3.0f;

    std::vector<std::string> uiSpriteNameArr;
    engine::Ref<engine::Sprite> mUISprite;
    std::vector<std::string> uiLabelTextArr;  // one caption key per streak size from 2 up ("smash.2")
    engine::Ref<engine::Label> mUILabel;
    engine::Ref<engine::TweenAlpha> ta;
    engine::Ref<engine::TweenPosition> tp;
    engine::Ref<engine::TweenScale> ts;

    void Init(int conCount);
    void Despawn();
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // The text for a streak of `conCount` rings: the first for 2 or fewer, the last for longer streaks
    // than the list holds; "" when there are no texts.
    std::string TextFor(int conCount) const;
};
