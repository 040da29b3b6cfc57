#pragma once
// The UI's touch events and the interface that receives them.
//
// Event model: a component that wants touches derives from UiTouchHandler next to Behaviour and overrides
// the virtual methods it needs; UiCamera calls them on every handler of the object the touch hit, while
// the handler is enabled and its object active:
//   OnPress(touch, true)   a finger went down on the object
//   OnDrag(touch, delta)   that finger moved (delta in screen pixels since the last event), wherever it is
//   OnPress(touch, false)  that finger went up or was cancelled, wherever it is
//   OnClick(touch)         it went up over the same object, whose collider is still enabled, without
//                          having wandered further than the camera's click limit
//   OnWheel(touch, n)      the mouse wheel turned n notches (positive away from the player) with the
//                          pointer over the object; it goes up to the ancestors like a press
// Press, drag and release also go up to the handlers on the object's ancestors (so a scroll view hears
// drags that start on its cells); a click goes to the object alone. Compare touch.target with your own
// object to tell the two apart. Each finger is tracked on its own; while an event is delivered the
// camera's currentTouchId() is that finger's id.
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class UiCamera;

struct UiTouch {
    static constexpr int kNone = -1;      // currentTouchId() outside event delivery
    static constexpr int kScripted = -2;  // taps asked for by name in scripted runs

    int id = kNone;
    Vector2 position{0.0f};        // screen pixels, origin bottom-left, y up
    Vector2 delta{0.0f};           // movement since the last event of this finger
    Vector2 pressPosition{0.0f};   // where the finger went down
    GameObject* target = nullptr;  // the object the finger pressed
    const UiCamera* camera = nullptr;
};

class UiTouchHandler {
public:
    virtual ~UiTouchHandler() = default;
    virtual void OnPress(const UiTouch& /*touch*/, bool /*pressed*/) {}
    virtual void OnClick(const UiTouch& /*touch*/) {}
    virtual void OnDrag(const UiTouch& /*touch*/, Vector2 /*delta*/) {}
    virtual void OnWheel(const UiTouch& /*touch*/, float /*notches*/) {}
};

}  // namespace engine
