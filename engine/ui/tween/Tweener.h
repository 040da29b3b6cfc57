#pragma once
// Tweener: the common part of the UI's tweens, components that animate one property of their object
// from `from` to `to` over `duration` seconds, after `delay`, shaped by `curve` (progress 0..1 in, blend
// 0..1 out). Styles: Once stops at the end (disables itself, then runs onFinished), Loop starts over,
// PingPong swings back and forth. A tween runs while it is enabled: an enabled tween plays by itself.
//
// Time: with ignoreTimeScale (the default) it runs on unscaled time, so screens animate while the game is
// paused; otherwise on game time. The update that first sees a tween after it was started (or rewound,
// or disabled) only starts its clock: a tween started in frame N is done `delay + duration` seconds of
// frames later.
//
// PlayForward / PlayReverse set the direction and enable it; from the far end a Once tween finishes at
// once, so replaying is ResetToBeginning (rewind to the start of the current direction) then Play.
// onFinished listeners are code, not data: a copy (Instantiate) starts with none.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ListenerList.h"

namespace engine {

class Tweener : public Behaviour {
public:
    enum class Style { Once, Loop, PingPong };

    float duration = 1.0f;
    float delay = 0.0f;
    Style style = Style::Once;
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool ignoreTimeScale = true;
    ListenerList onFinished;

    Tweener() = default;
    Tweener(const Tweener& other);

    // Progress 0..1 of the animation (before the curve).
    float tweenFactor() const { return factor_; }
    void SetTweenFactor(float factor);
    bool forward() const { return direction_ > 0.0f; }

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Plays the other way from where it stands.
    void Toggle() { Play(!forward()); }
    // Back to the start of the current direction (0 forward, 1 in reverse), showing that value.
    void ResetToBeginning();
    // Shows the animation at a progress; `finished` tells subclasses it is the last sample.
    void Sample(float factor, bool finished);

    void Update() override;
    void OnDisable() override { started_ = false; }

protected:
    // Applies the blend (the curve's value at the progress, usually 0..1) to the property.
    virtual void OnUpdate(float blend, bool finished) = 0;

    // Gets or adds a T on the object, set to play once forward from the start over `duration`.
    template <class T>
    static T* Prepare(GameObject& object, float duration) {
        T* t = object.GetComponent<T>();
        if (!t) t = object.AddComponent<T>();
        t->started_ = false;
        t->duration = duration;
        t->factor_ = 0.0f;
        t->direction_ = 1.0f;
        t->style = Style::Once;
        t->curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        t->onFinished.Clear();
        return t;
    }
    // After Prepare and setting from/to: shows the end at once when there is no time to animate.
    void StartOrFinish();

private:
    void Advance(float amount);
    void Finish();

    float factor_ = 0.0f;
    float direction_ = 1.0f;
    bool started_ = false;
    float startTime_ = 0.0f;
};

}  // namespace engine
