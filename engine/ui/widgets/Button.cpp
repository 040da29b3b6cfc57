#include "engine/ui/widgets/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/widgets/Sprite.h"

namespace engine {

Button::Button(const Button& other)
    : Behaviour(other),
      UiTouchHandler(other),
      normalSprite(other.normalSprite),
      pressedSprite(other.pressedSprite),
      disabledSprite(other.disabledSprite),
      target(other.target) {}

Widget* Button::OwnWidget() const {
    return gameObject() ? gameObject()->GetComponent<Widget>() : nullptr;
}

Sprite* Button::TargetSprite() const {
    if (Sprite* s = target.get()) return s;
    return gameObject() ? gameObject()->GetComponent<Sprite>() : nullptr;
}

bool Button::isEnabled() const {
    const Widget* w = OwnWidget();
    return w && w->colliderEnabled;
}

void Button::SetIsEnabled(bool enabled) {
    if (Widget* w = OwnWidget()) w->colliderEnabled = enabled;
    ShowState();
}

void Button::SetNormalSprite(std::string name) {
    normalSprite = std::move(name);
    ShowState();
}

void Button::ShowState() {
    Sprite* s = TargetSprite();
    if (!s) return;
    // Before the first change the sprite shows the authored normal look: remember it to come back to.
    if (normalSprite.empty()) normalSprite = s->spriteName;
    const std::string& name = !isEnabled() ? disabledSprite : pressed_ ? pressedSprite : normalSprite;
    if (!name.empty()) s->spriteName = name;
}

void Button::OnPress(const UiTouch& touch, bool pressed) {
    if (touch.target != gameObject()) return;  // a press on a widget inside the button's object tree
    if (pressed == pressed_ || (pressed && !isEnabled())) return;
    SetPressed(pressed);
}

void Button::OnClick(const UiTouch& touch) {
    if (touch.target != gameObject() || !isEnabled()) return;
    onClick.Run();
}

// A button hidden while held lets go, so its press listeners always hear the release.
void Button::OnDisable() {
    if (pressed_) SetPressed(false);
}

void Button::SetPressed(bool pressed) {
    pressed_ = pressed;
    ShowState();
    for (const auto& listener : std::vector(onPress)) listener(pressed);
}

void Button::RemapReferences(const CloneMap& map) {
    if (Sprite* s = target.get()) target = map.Map(s);
}

}  // namespace engine
