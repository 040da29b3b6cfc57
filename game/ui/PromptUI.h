#pragma once
// PromptUI: the common part of the two pop-up prompts (rate and quit). Opening pops the body up with a
// scale animation and pauses the game; closing shrinks and fades it away, lets the game run again (once
// no other prompt is open) and deactivates the screen at the end. Buttons do nothing while it closes, so
// a double tap acts once.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "game/ui/BaseUI.h"

namespace engine {
class GameObject;
class TweenAlpha;
class TweenScale;
}  // namespace engine
class FitScale_Windows;

class PromptUI : public BaseUI {
public:
    static constexpr float ShowSeconds = 0.25f;
    static constexpr float ShowFromScale = 0.5f;
    static constexpr float HideSeconds = 0.35f;
    static constexpr float FadeSeconds = 0.2f;

    engine::AnimationCurve showAnimaCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve hideAnimaCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::GameObject> body;  // the pop-up that is animated
    engine::Ref<FitScale_Windows> fitScale_Windows;
    engine::Ref<engine::TweenScale> ts;
    engine::Ref<engine::TweenAlpha> ta;

    bool IsPlayHideTween() const { return isPlayHideTween; }

    void Init() override;
    void Hide() override;
    // End of the closing animation.
    void HideMethod();

protected:
    // True when a button may act now; plays the button sound when it may.
    bool ButtonMayAct();
    bool isPlayHideTween = false;

private:
    float Ratio() const;
    bool AnotherPromptOpen() const;
    engine::RoutineHandle hideRoutine_;
};
