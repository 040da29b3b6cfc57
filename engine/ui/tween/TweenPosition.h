#pragma once
// TweenPosition: moves its object between two positions, local to its parent unless worldSpace.
#include "engine/core/Math.h"
#include "engine/ui/tween/Tweener.h"

namespace engine {

class TweenPosition : public Tweener {
    ENGINE_COMPONENT(TweenPosition)

    Vector3 from{0.0f};
    Vector3 to{0.0f};
    bool worldSpace = false;

    Vector3 value() const;
    void SetValue(const Vector3& position);
    static TweenPosition* Begin(GameObject& object, float duration, const Vector3& position);

protected:
    void OnUpdate(float blend, bool finished) override;
};

}  // namespace engine
