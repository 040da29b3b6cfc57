#pragma once
// PlatformRotate: a ring part that swings about the tower axis between two angles, driven by a looping
// rotation tween. The ring pass freezes it while the ring flies apart.
#include "game/tower/MovingPart.h"

class PlatformRotate final : public MovingPart {
    ENGINE_COMPONENT(PlatformRotate)

    PlatformRotate() = default;
    PlatformRotate(const PlatformRotate& other)
        : MovingPart(other),
          fromAngle(other.fromAngle),
          toAngle(other.toAngle),
          speedR(other.speedR),
          isQuaternionLerp(other.isQuaternionLerp) {}

    float fromAngle = 0.0f;
    float toAngle = 0.0f;
    float speedR = 22.5f;  // degrees per second
    bool isQuaternionLerp = true;
    engine::Ref<PartTween> tr;

    void Start() override;
    void StopRotate() { SetMoving(false); }
    void StartRotate() { SetMoving(true); }

    // An angle in 0..360.
    static float Normalise(float degrees);
    // The swing in degrees, the short way round.
    float SwingDegrees() const;

protected:
    engine::Ref<PartTween>& Tween() override { return tr; }
};
