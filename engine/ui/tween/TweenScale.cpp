/*
 * Animates an object's local scale, from the one it has when Begin is called to the given one.
 */
#include "engine/ui/tween/TweenScale.h"

#include "engine/core/Transform.h"

namespace engine {

Vector3 TweenScale::value() const {
    return gameObject() ? transform()->localScale() : Vector3(1.0f);
}

void TweenScale::SetValue(const Vector3& scale) {
    if (gameObject()) transform()->SetLocalScale(scale);
}

void TweenScale::OnUpdate(float blend, bool) {
    SetValue(from + (to - from) * blend);
}

TweenScale* TweenScale::Begin(GameObject& object, float duration, const Vector3& scale) {
    TweenScale* t = Prepare<TweenScale>(object, duration);
    // Prepare resets the progress but not the transform, so a restart midway carries on from the
    // scale now shown.
    t->from = t->value();
    t->to = scale;
    t->StartOrFinish();
    return t;
}

}  // namespace engine
