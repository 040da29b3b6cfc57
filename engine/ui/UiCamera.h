#pragma once
// UiCamera: routes touches to the widgets of its canvas (the UiRoot on its object or above it). Screen
// points are hit-tested against the widgets' colliders in drawing order, topmost first, so a full-screen
// widget of the lowest depth (the tower's turning surface) takes exactly the touches that nothing above it
// takes. UiTouch.h describes the events.
//
// Each frame (in its Update) it reads the scene's Input: the screen size goes to the canvas, every finger
// that began, moved, ended or was cancelled becomes Press, Move, Release or Cancel, and the widgets a
// script taps by name ("tap NAME") are pressed with Tap, which goes through the same hit test at the
// widget's centre, so a widget hidden under a mask cannot be tapped by a script either. The mouse wheel
// goes to the widget under the pointer and its ancestors. The same calls
// can be made directly, in screen pixels (tests, tools).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiTouch.h"
#include "engine/ui/WidgetOrder.h"

namespace engine {

class Input;
class UiRoot;
class Widget;

class UiCamera : public Behaviour {
    ENGINE_COMPONENT(UiCamera)

    // A finger that wanders further than this (canvas units) from where it went down makes no click, so
    // dragging a scroll view does not also choose the cell under the finger.
    float clickMoveLimit = 20.0f;

    UiCamera() = default;
    UiCamera(const UiCamera& other);  // the settings only; a copy holds no fingers

    void Update() override;
    // Feeds one frame of the Input service: screen size, fingers and scripted taps.
    void ReadInput(const Input& input);

    void Press(int id, Vector2 screen);
    void Move(int id, Vector2 screen);
    void Release(int id, Vector2 screen);
    void Cancel(int id);
    // The mouse wheel turned `notches` with the pointer at a screen point: the topmost widget there and
    // its ancestors hear it.
    void Wheel(Vector2 screen, float notches);
    // Presses and releases the named widget (an object name, or a path "a/b" of names ending at it) as a
    // quick tap on its centre. False, with a logged warning, when there is no such active widget, its
    // collider is off, or another widget covers it.
    bool Tap(std::string_view nameOrPath);
    // True when Tap would press the widget now: it is active, its collider is on and nothing covers it.
    bool CanTap(std::string_view nameOrPath) const;

    // The finger whose event is being delivered, UiTouch::kNone outside delivery.
    int currentTouchId() const { return currentTouchId_; }
    // The object whose enabled collider is topmost at a screen point, or none.
    GameObject* Raycast(Vector2 screen) const;
    // The object a finger holds pressed, or none.
    GameObject* PressedObject(int id) const;
    // The first active object in the canvas with a widget, named so (depth first, in child order).
    GameObject* FindWidgetObject(std::string_view nameOrPath) const;
    UiRoot* root() const;

private:
    // Where a tap on the named widget lands, or why it cannot (`target` none, `problem` says why).
    struct TapPoint {
        GameObject* target = nullptr;
        Vector2 screen{0.0f};
        std::string problem;
    };
    TapPoint FindTapPoint(std::string_view nameOrPath) const;

    struct Finger {
        int id = 0;
        Ref<GameObject> target;
        Vector2 pressPosition{0.0f};
        Vector2 lastPosition{0.0f};
        float farthest = 0.0f;  // canvas units from the press position
    };

    Finger* FindFinger(int id);
    const Finger* FindFinger(int id) const;
    UiTouch MakeTouch(const Finger& f, Vector2 position, Vector2 delta) const;
    void EndFinger(int id, Vector2 screen, bool canceled);
    float ScreenToCanvasDistance(Vector2 a, Vector2 b) const;
    // The list a delivery collects its handlers into: one buffer reused, so moving a finger never
    // allocates; a delivery started from inside a handler gets a list of its own.
    std::vector<UiTouchHandler*> TakeHandlerList();
    // Press or release to the target's handlers and its ancestors'.
    void SendPress(GameObject& target, const UiTouch& touch, bool pressed);
    void GiveBackHandlerList(std::vector<UiTouchHandler*> list);

    std::vector<Finger> fingers_;
    std::vector<UiTouchHandler*> handlerScratch_;
    // The widgets in touch order, gathered again for every hit test into the same buffer.
    mutable std::vector<WidgetEntry> widgetScratch_;
    int currentTouchId_ = UiTouch::kNone;
};

}  // namespace engine
