/*
 * Blends a widget's whole colour: Tweener's samples reach OnUpdate, which writes the mix straight
 * to the color field.
 */
#include "engine/ui/tween/TweenColor.h"

#include "engine/ui/Widget.h"

namespace engine {

// Without an object or widget this gives a default Color, and SetValue then does nothing.
Color TweenColor::value() const {
    const Widget* w = gameObject() ? gameObject()->GetComponent<Widget>() : nullptr;
    return w ? w->color : Color{};
}

void TweenColor::SetValue(const Color& color) {
    if (Widget* w = gameObject() ? gameObject()->GetComponent<Widget>() : nullptr) w->color = color;
}

void TweenColor::OnUpdate(float blend, bool) {
    SetValue(Lerp(from, to, blend));
}

TweenColor* TweenColor::Begin(GameObject& object, float duration, const Color& color) {
    TweenColor* t = Prepare<TweenColor>(object, duration);
    t->from = t->value();
    t->to = color;
    t->StartOrFinish();
    return t;
}

}  // namespace engine
