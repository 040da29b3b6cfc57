#pragma once
// MusicNoteRotate: a music-note decoration that turns about the vertical axis (against the tower's
// clockwise turn) and drifts upwards as it turns.
#include "engine/core/Behaviour.h"

class MusicNoteRotate : public engine::Behaviour {
    ENGINE_COMPONENT(MusicNoteRotate)

public:
    static constexpr float LiftPerDegree = 0.025f;  // units risen per degree turned

    float rotateSpeed = 50.0f;  // degrees per second

    void Update() override;
};
