#pragma once
// UISinglePress: reports the press and release of one finger on a control. While one finger holds it,
// presses of other fingers are ignored, and only that finger's release is reported. It reacts only while
// the control's collider is enabled and a handler is set.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/UiTouch.h"

class UISinglePress : public engine::Behaviour, public engine::UiTouchHandler {
    ENGINE_COMPONENT(UISinglePress)

    static constexpr int NoTouch = 4444;

    std::function<void(bool pressed)> onPress;

    UISinglePress() = default;
    UISinglePress(const UISinglePress& other) : engine::Behaviour(other) {}  // handlers are code

    int pressedTouch() const { return touchId_; }
    void OnPress(const engine::UiTouch& touch, bool pressed) override;
    void OnDisable() override;

private:
    int touchId_ = NoTouch;
};
