#pragma once
// PlatformVerticalMove: a ring part that rises and sinks, driven by a looping position tween with the
// tower's easing curve. The ring pass freezes it while the ring flies apart; it moves again once the
// piece is next enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/tower/PartTween.h"

class PlatformVerticalMove final : public engine::Behaviour {
    ENGINE_COMPONENT(PlatformVerticalMove)

    PlatformVerticalMove() = default;
    PlatformVerticalMove(const PlatformVerticalMove& other)
        : Behaviour(other), fromPosY(other.fromPosY), toPosY(other.toPosY), speed(other.speed) {}

    float fromPosY = 0.0f;
    float toPosY = 5.0f;
    float speed = 5.0f;
    engine::Ref<PartTween> tp;

    void Awake() override;  // prepares the tween while the piece is pooled
    void Start() override;
    void OnEnable() override;
    void StopMove();
    void StartMove();
};
