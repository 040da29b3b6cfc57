#pragma once
// TweenColor: blends the colour (alpha included) of the widget on its object.
#include "engine/ui/tween/Tweener.h"

namespace engine {

class TweenColor : public Tweener {
    ENGINE_COMPONENT(TweenColor)

    Color from;
    Color to;

    Color value() const;
    void SetValue(const Color& color);
    static TweenColor* Begin(GameObject& object, float duration, const Color& color);

protected:
    void OnUpdate(float blend, bool finished) override;
};

}  // namespace engine
