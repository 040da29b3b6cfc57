#pragma once
// TweenScale: scales its object's local scale between two values.
#include "engine/core/Math.h"
#include "engine/ui/tween/Tweener.h"

namespace engine {

class TweenScale : public Tweener {
    ENGINE_COMPONENT(TweenScale)

    Vector3 from{1.0f};
    Vector3 to{1.0f};

    Vector3 value() const;
    void SetValue(const Vector3& scale);
    static TweenScale* Begin(GameObject& object, float duration, const Vector3& scale);

protected:
    void OnUpdate(float blend, bool finished) override;
};

}  // namespace engine
