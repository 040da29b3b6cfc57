#pragma once
// PlatformScale: a ring part that grows and shrinks in height, driven by a looping scale tween from
// (1, fromScaleY, 1) to (1, toScaleY, 1) and back. It keeps moving while its ring flies apart.
#include "game/tower/MovingPart.h"

class PlatformScale final : public MovingPart {
    ENGINE_COMPONENT(PlatformScale)

    PlatformScale() = default;
    PlatformScale(const PlatformScale& other)
        : MovingPart(other), fromScaleY(other.fromScaleY), toScaleY(other.toScaleY), speed(other.speed) {}

    float fromScaleY = 1.0f;
    float toScaleY = 5.0f;
    float speed = 5.0f;
    engine::Ref<PartTween> ts;

    void Start() override {
        BeginUpAndDown(PartTween::Property::LocalScale, 1.0f, fromScaleY, toScaleY, speed);
    }
    void StopRotate() { SetMoving(false); }
    void StartRotate() { SetMoving(true); }

protected:
    engine::Ref<PartTween>& Tween() override { return ts; }
};
