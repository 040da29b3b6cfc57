#pragma once
// TweenAlpha: fades the alpha of the widget on its object (a panel fades everything below it).
#include "engine/ui/tween/Tweener.h"

namespace engine {

class TweenAlpha : public Tweener {
    ENGINE_COMPONENT(TweenAlpha)

    float from = 1.0f;
    float to = 1.0f;

    float value() const;
    void SetValue(float alpha);
    // Fades the object's widget from its current alpha to `alpha`, adding the tween if need be.
    static TweenAlpha* Begin(GameObject& object, float duration, float alpha);

protected:
    void OnUpdate(float blend, bool finished) override;
};

}  // namespace engine
