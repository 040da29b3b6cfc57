/*
 * Moves an object in local or world space, using the same space to read the start and to write
 * each step.
 */
#include "engine/ui/tween/TweenPosition.h"

#include "engine/core/Transform.h"

namespace engine {

Vector3 TweenPosition::value() const {
    if (!gameObject()) return Vector3(0.0f);
    return worldSpace ? transform()->position() : transform()->localPosition();
}

void TweenPosition::SetValue(const Vector3& p) {
    if (!gameObject()) return;
    worldSpace ? transform()->SetPosition(p) : transform()->SetLocalPosition(p);
}

void TweenPosition::OnUpdate(float blend, bool) {
    SetValue(from + (to - from) * blend);
}

TweenPosition* TweenPosition::Begin(GameObject& object, float duration, const Vector3& position) {
    // Prepare leaves worldSpace as it was on a reused tween, so `position` is taken in that space.
    TweenPosition* t = Prepare<TweenPosition>(object, duration);
    t->from = t->value();
    t->to = position;
    t->StartOrFinish();
    return t;
}

}  // namespace engine
