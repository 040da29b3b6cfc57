#pragma once
// Slider: a progress bar. Its value (0..1) shows on a foreground sprite: a Filled sprite gets the value as
// its fill amount (in the slider's direction); any other sprite is resized along the direction to value x
// length units, so give it the pivot at the end the bar grows from. onChange listeners hear every change
// of the value.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Sprite;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Behaviour {
    ENGINE_COMPONENT(Slider)

    Ref<Sprite> foreground;
    SliderDirection direction = SliderDirection::LeftToRight;
    float length = 0.0f;  // full length of a resized foreground; 0 takes its size when first shown
    std::vector<std::function<void(float value)>> onChange;

    Slider() = default;
    Slider(const Slider& other);  // the settings and value; listeners are code and are not copied

    float value() const { return value_; }
    // Clamps to 0..1 and shows the value at once.
    void SetValue(float value);
    // Shows the current value on the foreground again (after the foreground was changed).
    void Refresh();

    void Start() override { Refresh(); }
    void RemapReferences(const CloneMap& map) override;

private:
    float value_ = 1.0f;
};

}  // namespace engine
