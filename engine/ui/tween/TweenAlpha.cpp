/*
 * Fades a widget's alpha: Begin captures the current alpha, and each sample from Tweener writes a
 * linear mix of from and to.
 */
#include "engine/ui/tween/TweenAlpha.h"

#include "engine/ui/Widget.h"

namespace engine {

float TweenAlpha::value() const {
    const Widget* w = gameObject() ? gameObject()->GetComponent<Widget>() : nullptr;
    return w ? w->alpha() : 1.0f;
}

void TweenAlpha::SetValue(float alpha) {
    if (Widget* w = gameObject() ? gameObject()->GetComponent<Widget>() : nullptr) w->SetAlpha(alpha);
}

void TweenAlpha::OnUpdate(float blend, bool) {
    SetValue(from + (to - from) * blend);
}

TweenAlpha* TweenAlpha::Begin(GameObject& object, float duration, float alpha) {
    TweenAlpha* t = Prepare<TweenAlpha>(object, duration);
    // Read before StartOrFinish, which writes the end alpha at once when the duration is zero.
    t->from = t->value();
    t->to = alpha;
    t->StartOrFinish();
    return t;
}

}  // namespace engine
