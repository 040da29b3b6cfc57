#pragma once
// CurtainPanels: the parts the two curtains between runs share: the two panels that slide over the
// screen (closing plays their tweens forward, opening in reverse) and the loading indicator of eight
// blinking dots.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Behaviour;
class GameObject;
class Sprite;
class TweenPosition;
}  // namespace engine

struct CurtainPanels {
    static constexpr int LoadingElementCount = 8;
    static constexpr float BlinkSeconds = 0.15f;

    engine::Ref<engine::TweenPosition> bg01Tween;
    engine::Ref<engine::TweenPosition> bg02Tween;
    engine::Ref<engine::GameObject> loading;
    std::vector<engine::Ref<engine::Sprite>> loadingElements;
    engine::Color loadSingleColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color loadOtherColor{1.0f, 1.0f, 1.0f, 0.3f};
    bool isShowLoading = false;
    int currBlinkIndex = 0;

    // Seconds one closing or opening takes: the first panel's tween.
    float Duration() const;
    // Both tweens stopped and both panels at their tweens' start (the curtain open).
    void ResetPanels();
    void Close();
    void Open();
    // Runs `next` once the panels' movement ends (the first panel's tween sets the pace); at once when
    // there is no panel to move.
    void WhenMoved(std::function<void()> next);
    void HideLoading();
    // Shows the indicator with every dot dim and the blink at its first dot.
    void ShowLoading();
    // One blink step: the previous dot dims, the current one lights, the index moves on.
    void Blink();
};
