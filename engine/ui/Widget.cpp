/*
 * Works out a widget's rectangle, touch box, inherited alpha and canvas afresh on each call, from
 * its own fields and a walk up the hierarchy.
 */
#include "engine/ui/Widget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiRoot.h"

namespace engine {

void Widget::SetSize(Vector2 size) {
    width = size.x;
    height = size.y;
}

UiRect Widget::LocalRect() const {
    const Vector2 size = Size();
    const Vector2 offset = PivotOffset(pivot);
    // An offset of (0.5, 0.5) and a 100 x 40 size give x -50..50 and y -20..20.
    return {-offset.x * size.x, -offset.y * size.y, (1.0f - offset.x) * size.x, (1.0f - offset.y) * size.y};
}

UiRect Widget::ColliderRect() const {
    // Both sides must be positive; a box with one zero side falls back too.
    if (colliderSize.x > 0.0f && colliderSize.y > 0.0f)
        return UiRect::FromCenter(colliderCenter, colliderSize);
    return LocalRect();
}

Widget* Widget::ParentWidget() const {
    if (!gameObject()) return nullptr;
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        std::vector<Widget*> widgets;
        t->gameObject()->GetComponents(widgets);
        for (Widget* w : widgets) {
            if (w->enabled()) return w;
        }
    }
    return nullptr;
}

float Widget::FinalAlpha() const {
    const Widget* parent = ParentWidget();
    // The recursion runs up to the topmost enabled widget: 0.5 under 0.5 under 1 gives 0.25.
    return parent ? color.a * parent->FinalAlpha() : color.a;
}

Color Widget::FinalColor() const {
    Color c = color;
    c.a = FinalAlpha();
    return c;
}

UiRoot* Widget::root() const {
    return gameObject() ? gameObject()->GetComponentInParent<UiRoot>() : nullptr;
}

}  // namespace engine
