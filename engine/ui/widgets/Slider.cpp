/*
 * Pushes one clamped value into the foreground sprite, as a fill amount or a size. SetValue stores
 * it and calls Refresh first, so listeners run with the sprite already updated.
 */
#include "engine/ui/widgets/Slider.h"

#include <algorithm>

#include "engine/ui/widgets/Sprite.h"

namespace engine {

Slider::Slider(const Slider& other)
    : Behaviour(other),
      foreground(other.foreground),
      direction(other.direction),
      length(other.length),
      value_(other.value_) {}

void Slider::SetValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    const bool changed = value != value_;
    value_ = value;
    Refresh();
    if (!changed) return;
    // Iterates over a copy, so a listener may add or remove listeners without invalidating the
    // loop.
    for (const auto& listener : std::vector(onChange)) listener(value_);
}

void Slider::Refresh() {
    Sprite* s = foreground.get();
    if (!s) return;
    const bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    if (s->type == SpriteType::Filled) {
        s->fillDirection = horizontal ? FillDirection::Horizontal : FillDirection::Vertical;
        s->invert = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
        s->fillAmount = value_;
        return;
    }
    // Captured before the first resize overwrites the size: width 200 at value 0.5 stores 200 and
    // shows 100, so a later 0.25 gives 50, not 25.
    if (length <= 0.0f) length = horizontal ? s->width : s->height;
    (horizontal ? s->width : s->height) = length * value_;
}

void Slider::RemapReferences(const CloneMap& map) {
    // A copied slider still refers to the source's sprite until this lookup.
    if (Sprite* s = foreground.get()) foreground = map.Map(s);
}

}  // namespace engine
