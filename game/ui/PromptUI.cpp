/*
 * Opens a prompt by scaling its body up and stopping game time, and closes it by shrinking and
 * fading the body. Hide only starts the tweens; a routine calls HideMethod HideSeconds later,
 * which does the real BaseUI::Hide. Until then isPlayHideTween makes ButtonMayAct refuse presses.
 */
#include "game/ui/PromptUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/tween/TweenScale.h"
#include "game/ui/LayoutFit.h"
#include "game/ui/RunLinks.h"
#include "game/ui/UIManager.h"

namespace {

template <class T>
T* TweenOn(engine::GameObject& object) {
    // An existing tween is reused, so opening and closing again doesn't pile components up on the
    // body.
    T* t = object.GetComponent<T>();
    return t ? t : object.AddComponent<T>();
}

}  // namespace

float PromptUI::Ratio() const {
    return fitScale_Windows ? fitScale_Windows->GetRatio() : 1.0f;
}

bool PromptUI::AnotherPromptOpen() const {
    const UIManager* manager = UIManager::InstanceOrNull();
    if (!manager) return false;
    for (const auto& queued : manager->currStackUI) {
        auto* prompt = dynamic_cast<const PromptUI*>(queued.get());
        if (prompt && prompt != this && prompt->IsOpen()) return true;
    }
    return false;
}

void PromptUI::Init() {
    // A hide still waiting would otherwise close the prompt just reopened.
    if (hideRoutine_) StopRoutine(hideRoutine_);
    hideRoutine_ = {};
    isPlayHideTween = false;
    BaseUI::Init();
    if (body) {
        if (ta) {
            // A hide cut short leaves the body partly faded; rewound to its start the tween has
            // alpha 1 again, and disabled it stays there.
            ta->ResetToBeginning();
            ta->SetEnabled(false);
        }
        ts = TweenOn<engine::TweenScale>(*body);
        ts->duration = ShowSeconds;
        ts->curve = showAnimaCurve;
        ts->from = engine::Vector3(ShowFromScale);
        ts->to = engine::Vector3(Ratio());
        ts->onFinished.Clear();
        ts->PlayForward();
        ts->ResetToBeginning();
    }
    scene().time().timeScale = 0.0f;
}

void PromptUI::Hide() {
    isPlayHideTween = true;
    if (body) {
        ts = TweenOn<engine::TweenScale>(*body);
        ts->duration = HideSeconds;
        ts->curve = hideAnimaCurve;
        ts->from = engine::Vector3(Ratio());
        ts->to = engine::Vector3(0.0f);
        ts->PlayForward();
        ts->ResetToBeginning();
        ta = TweenOn<engine::TweenAlpha>(*body);
        ta->duration = FadeSeconds;
        ta->curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        ta->from = 1.0f;
        ta->to = 0.0f;
        ta->PlayForward();
        ta->ResetToBeginning();
    }
    // While another prompt is open, time stays stopped; this one isn't counted, so the last to
    // close starts it again.
    if (!AnotherPromptOpen()) scene().time().timeScale = 1.0f;
    // Timed on the real clock: a prompt still open below keeps game time stopped.
    if (hideRoutine_) StopRoutine(hideRoutine_);
    hideRoutine_ = StartRoutine([this, waited = false]() mutable {
        if (!waited) {
            waited = true;
            return engine::Wait::RealSeconds(HideSeconds);
        }
        // Cleared first, so a later Init or Hide doesn't try to stop a routine that is already
        // over.
        hideRoutine_ = {};
        HideMethod();
        return engine::Wait::Done();
    });
}

void PromptUI::HideMethod() {
    isPlayHideTween = false;
    if (ta) {
        ta->ResetToBeginning();
        ta->SetEnabled(false);
    }
    BaseUI::Hide();
}

bool PromptUI::ButtonMayAct() {
    if (isPlayHideTween) return false;
    PlayButtonSound();
    return true;
}
