#pragma once
// TouchSurface: the full-screen surface under the screens that hands every finger's press, drag and
// release to the tower's turning input, as the UI toolkit's touch events would. A finger that goes down on
// a widget that takes touches (a HUD button, a prompt, a screen's mask) belongs to the UI and never turns
// the tower, so a paused game under the quit prompt stays as it was.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class PlatformControl;

class TouchSurface : public engine::Behaviour {
    ENGINE_COMPONENT(TouchSurface)

    engine::Ref<PlatformControl> control;

    void Update() override;

private:
    bool OnUi(const engine::Vector2& screen) const;
    std::vector<int> uiFingers_;  // fingers that went down on the UI, until they come up
};
