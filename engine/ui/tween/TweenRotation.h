#pragma once
// TweenRotation: turns its object's local rotation between two sets of Euler angles (degrees). By
// default each angle is blended on its own, so from 0 to 360 about z is one full turn; with
// quaternionLerp it takes the shortest way between the two orientations instead.
#include "engine/core/Math.h"
#include "engine/ui/tween/Tweener.h"

namespace engine {

class TweenRotation : public Tweener {
    ENGINE_COMPONENT(TweenRotation)

    Vector3 from{0.0f};
    Vector3 to{0.0f};
    bool quaternionLerp = false;

    Quaternion value() const;
    void SetValue(const Quaternion& rotation);
    static TweenRotation* Begin(GameObject& object, float duration, const Quaternion& rotation);

protected:
    void OnUpdate(float blend, bool finished) override;
};

}  // namespace engine
