#pragma once
// PlatformScale: a ring part that grows and shrinks in height, driven by a looping scale tween with the
// tower's easing curve. It keeps moving while its ring flies apart.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/tower/PartTween.h"

class PlatformScale : public engine::Behaviour {
    ENGINE_COMPONENT(PlatformScale)

    PlatformScale() = default;
    PlatformScale(const PlatformScale& other)
        : Behaviour(other), fromScaleY(other.fromScaleY), toScaleY(other.toScaleY), speed(other.speed) {}

    float fromScaleY = 1.0f;
    float toScaleY = 5.0f;
    float speed = 5.0f;
    engine::Ref<PartTween> ts;

    void Awake() override;  // prepares the tween while the piece is pooled
    void Start() override;
    void OnEnable() override;
    void StopRotate();
    void StartRotate();
};
