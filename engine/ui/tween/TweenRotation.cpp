/*
 * Turns an object through Euler angles, which OnUpdate converts to a quaternion for each sample.
 */
#include "engine/ui/tween/TweenRotation.h"

#include "engine/core/Transform.h"

namespace engine {

Quaternion TweenRotation::value() const {
    return gameObject() ? transform()->localRotation() : Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

void TweenRotation::SetValue(const Quaternion& rotation) {
    if (gameObject()) transform()->SetLocalRotation(rotation);
}

void TweenRotation::OnUpdate(float blend, bool) {
    // From 350 to 10 about z, slerp turns 20 degrees forward, while the per-angle blend below goes
    // 340 degrees back through 180.
    if (quaternionLerp) {
        SetValue(glm::slerp(EulerToQuaternion(from), EulerToQuaternion(to), blend));
    } else {
        SetValue(EulerToQuaternion(from + (to - from) * blend));
    }
}

TweenRotation* TweenRotation::Begin(GameObject& object, float duration, const Quaternion& rotation) {
    TweenRotation* t = Prepare<TweenRotation>(object, duration);
    t->from = QuaternionToEuler(t->value());
    t->to = QuaternionToEuler(rotation);
    t->StartOrFinish();
    return t;
}

}  // namespace engine
