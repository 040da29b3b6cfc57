#pragma once
// TouchSurface: the full-screen surface under the HUD that hands every finger's press, drag and release to
// the tower's turning input, as the UI toolkit's touch events would. A touch that begins on a HUD button
// never reaches it: the turning input itself ignores touches while a HUD button is held.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class PlatformControl;

class TouchSurface : public engine::Behaviour {
    ENGINE_COMPONENT(TouchSurface)

    engine::Ref<PlatformControl> control;

    void Update() override;
};
