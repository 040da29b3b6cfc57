#pragma once
// Button: makes the widget on its object a button. It shows its normal, pressed or disabled sprite on
// its target sprite (the object's own Sprite unless set), tells onPress listeners when a finger goes
// down and up on it, and runs its onClick listeners on a click. It reacts only while its widget's
// collider is enabled: isEnabled / SetIsEnabled turn the collider on and off, and a disabled button
// shows its disabled sprite. An empty sprite name leaves the sprite as it is for that state. Every press
// heard by onPress is followed by its release, also when the button is disabled or hidden meanwhile.
//
// Listeners are code, not data: a copy (Instantiate) starts with none.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiTouch.h"

namespace engine {

class Sprite;
class Widget;

class Button : public Behaviour, public UiTouchHandler {
    ENGINE_COMPONENT(Button)

    std::string normalSprite;
    std::string pressedSprite;
    std::string disabledSprite;
    Ref<Sprite> target;
    ListenerList onClick;  // a listener may add or clear listeners while a click runs them
    std::vector<std::function<void(bool pressed)>> onPress;

    Button() = default;
    Button(const Button& other);

    bool isEnabled() const;
    void SetIsEnabled(bool enabled);
    // Changes the normal sprite, and shows it at once unless the button is pressed or disabled.
    void SetNormalSprite(std::string name);
    bool IsPressed() const { return pressed_; }

    void OnPress(const UiTouch& touch, bool pressed) override;
    void OnClick(const UiTouch& touch) override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    Widget* OwnWidget() const;
    Sprite* TargetSprite() const;
    void ShowState();
    void SetPressed(bool pressed);

    bool pressed_ = false;
};

}  // namespace engine
