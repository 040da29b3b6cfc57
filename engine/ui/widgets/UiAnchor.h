#pragma once
// UiAnchor: keeps its object at a side or corner of the visible canvas, whatever the screen's shape:
// the point of the visible area named by `side`, plus `offset` units, in canvas space. With `stretch` it
// instead sizes and places the widget on its object to cover the whole visible area (full-screen masks
// and the turning surface), and `side` is not used. It places the object when enabled and again after every
// frame's updates.
#include "engine/core/Behaviour.h"
#include "engine/ui/Pivot.h"

namespace engine {

class UiAnchor : public Behaviour {
    ENGINE_COMPONENT(UiAnchor)

    Pivot side = Pivot::Center;
    Vector2 offset{0.0f};
    bool stretch = false;

    void Apply();
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

}  // namespace engine
