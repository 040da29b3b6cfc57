#pragma once
// ScrollView: a window onto content larger than itself. The window is the widget on the scroll view's
// object (a clipping Panel, so cells outside are neither drawn nor touched); the content is a child
// object whose widgets are moved along one axis by dragging anywhere on them. The content never leaves a
// gap at either end of the window: a list shorter than the window stays at its start edge (top for a
// vertical view, left for a horizontal one). Released with speed, it glides on and slows down, on
// unscaled time so it also glides while the game is paused. The mouse wheel starts the same glide.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTouch.h"

namespace engine {

class Transform;

// The shift along one axis that brings content [contentMin, contentMax] inside the window
// [viewMin, viewMax]: none when no end shows a gap; content shorter than the window goes to the window's
// start edge, the max end when startAtMax (top) or the min end (left).
float ScrollCorrection(float contentMin, float contentMax, float viewMin, float viewMax, bool startAtMax);

class ScrollView : public Behaviour, public UiTouchHandler {
    ENGINE_COMPONENT(ScrollView)

    enum class Movement { Horizontal, Vertical };

    Movement movement = Movement::Vertical;
    Ref<Transform> content;      // a child of this object; its first child when unset
    float decelerationRate = 6;  // how quickly a glide slows, per second
    float wheelStep = 90;        // units one notch of the mouse wheel glides the content

    ScrollView() = default;
    ScrollView(const ScrollView& other);  // the settings; a copy is at rest

    // Content bounds and window in this object's space.
    UiRect ContentBounds() const;
    UiRect ViewRect() const;
    // Puts the content's start edge at the window's start edge and stops any glide.
    void ResetPosition();
    // Moves the content by `units` along the axis (positive: up or right), kept inside the limits.
    // Returns how far it really moved.
    float Scroll(float units);
    // Brings content that shows a gap back inside the limits (after cells were added or removed).
    void RestrictWithinBounds();
    float velocity() const { return velocity_; }

    void OnPress(const UiTouch& touch, bool pressed) override;
    void OnDrag(const UiTouch& touch, Vector2 delta) override;
    // A notch away from the player glides the content down (towards the top of the list), like a drag down.
    void OnWheel(const UiTouch& touch, float notches) override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

private:
    Transform* Content() const;
    // A screen-pixel movement as a movement along the axis in this object's space.
    float AlongAxis(Vector2 screenDelta) const;
    bool Vertical() const { return movement == Movement::Vertical; }

    int finger_ = UiTouch::kNone;
    float draggedThisFrame_ = 0.0f;
    float velocity_ = 0.0f;  // units per second along the axis
};

}  // namespace engine
