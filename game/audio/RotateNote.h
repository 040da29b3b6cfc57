#pragma once
// RotateNote: spins a music-note decoration about its own forward axis.
#include "engine/core/Behaviour.h"

class RotateNote : public engine::Behaviour {
    ENGINE_COMPONENT(RotateNote)

public:
    float rotateSpeed = 90.0f;  // degrees per second

    void Update() override;
};
