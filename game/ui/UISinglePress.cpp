#include "game/ui/UISinglePress.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"

void UISinglePress::OnPress(const engine::UiTouch& touch, bool pressed) {
    if (!onPress || touch.target != gameObject()) return;
    if (pressed) {
        const auto* widget = gameObject()->GetComponent<engine::Widget>();
        if (!widget || !widget->colliderEnabled || touchId_ != NoTouch) return;
        touchId_ = touch.id;
        onPress(true);
        return;
    }
    if (touch.id != touchId_) return;
    touchId_ = NoTouch;
    onPress(false);
}

// A control that goes away while held is let go, so the press flag it drives cannot stick.
void UISinglePress::OnDisable() {
    if (touchId_ == NoTouch) return;
    touchId_ = NoTouch;
    if (onPress) onPress(false);
}
