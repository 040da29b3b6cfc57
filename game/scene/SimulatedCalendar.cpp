/*
 * Adds a movable shift to a fixed start and the real seconds since startup.
 */
#include "game/scene/SimulatedCalendar.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"

int64_t SimulatedCalendar::Now() const {
    return kEpoch + shift_ + static_cast<int64_t>(time().realtimeSinceStartup);
}

void SimulatedCalendar::Set(int64_t secondsSinceEpoch) {
    // Moves the shift by the difference: reading 100 and set to 40, it changes by -60.
    shift_ += secondsSinceEpoch - Now();
}

void SimulatedCalendar::Update() {
    const engine::Input* input = scene().services().input;
    if (input && input->clockSet()) Set(*input->clockSet());
}
