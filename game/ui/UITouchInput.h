#pragma once
// UITouchInput: hands the player's fingers to the UI camera each frame (press, move, release, cancel in
// screen pixels), presses the widgets a scripted run names (`N tap NAME`), and keeps the canvas at the
// screen's size.
#include "engine/core/Behaviour.h"

class UITouchInput : public engine::Behaviour {
    ENGINE_COMPONENT(UITouchInput)

    void Update() override;
};
