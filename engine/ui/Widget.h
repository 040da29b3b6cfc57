#pragma once
// Widget: a rectangle of the UI on a scene object: its size and pivot, a drawing depth, a colour whose
// alpha passes down to the widgets below it in the hierarchy, and a collider box that takes touches
// while enabled. A plain Widget draws nothing; it serves as an invisible touch surface or a group to fade.
// Sprite, Label and Panel are widgets.
//
// Drawing order: widgets under a higher Panel depth draw above every widget under a lower one; within a
// panel, higher depth draws on top; equal depths keep hierarchy order. Touches go to the topmost widget
// under the finger whose collider is enabled, so the order decides who takes a touch too.
//
// A disabled Widget component or an inactive object counts as absent: nothing drawn, no touches, no alpha
// passed down.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Pivot.h"
#include "engine/ui/UiRect.h"

namespace engine {

class UiRoot;
class UiDrawList;

// What a widget needs to add its draws: where it is on the canvas and its colour after inheritance.
struct WidgetDraw {
    const UiRoot& root;
    const Matrix4& toCanvas;  // widget space to canvas space
    Color color;              // own colour with the inherited alpha
    const UiRect* clip;       // canvas area it is clipped to, or none
};

class Widget : public Behaviour {
    ENGINE_COMPONENT(Widget)

    int depth = 0;
    Color color;  // color.a is the widget's own alpha
    float width = 100.0f;
    float height = 100.0f;
    Pivot pivot = Pivot::Center;
    bool colliderEnabled = false;
    // The collider box in widget space; while its size is zero the box is the widget's rectangle.
    Vector2 colliderCenter{0.0f};
    Vector2 colliderSize{0.0f};

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // The size it takes up; labels that size themselves override it.
    virtual Vector2 Size() const { return {width, height}; }
    void SetSize(Vector2 size);

    // The rectangle in the object's own space, placed by the pivot.
    UiRect LocalRect() const;
    UiRect ColliderRect() const;

    // Own alpha times that of the nearest widget above it.
    float FinalAlpha() const;
    Color FinalColor() const;
    // The nearest enabled widget on an ancestor object, or none.
    Widget* ParentWidget() const;
    // The canvas this widget is on, or none while it is outside one.
    UiRoot* root() const;

    virtual void AddDraws(UiDrawList& /*list*/, const WidgetDraw& /*at*/) const {}
};

}  // namespace engine
