#pragma once
// PlatformVerticalMove: a ring part that rises and sinks, driven by a looping position tween from
// (0, fromPosY, 0) to (0, toPosY, 0) and back. The ring pass freezes it while the ring flies apart; it moves
// again once the piece is next enabled.
#include "game/tower/MovingPart.h"

class PlatformVerticalMove final : public MovingPart {
    ENGINE_COMPONENT(PlatformVerticalMove)

    PlatformVerticalMove() = default;
    PlatformVerticalMove(const PlatformVerticalMove& other)
        : MovingPart(other), fromPosY(other.fromPosY), toPosY(other.toPosY), speed(other.speed) {}

    float fromPosY = 0.0f;
    float toPosY = 5.0f;
    float speed = 5.0f;
    engine::Ref<PartTween> tp;

    void Start() override {
        BeginUpAndDown(PartTween::Property::LocalPosition, 0.0f, fromPosY, toPosY, speed);
    }
    void StopMove() { SetMoving(false); }
    void StartMove() { SetMoving(true); }

protected:
    engine::Ref<PartTween>& Tween() override { return tp; }
};
