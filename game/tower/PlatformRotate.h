#pragma once
// PlatformRotate: a ring part that swings about the tower axis between two angles, driven by a looping
// rotation tween with the tower's easing curve. The ring pass freezes it while the ring flies apart.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/tower/PartTween.h"

class PlatformRotate final : public engine::Behaviour {
    ENGINE_COMPONENT(PlatformRotate)

    PlatformRotate() = default;
    PlatformRotate(const PlatformRotate& other)
        : Behaviour(other),
          fromAngle(other.fromAngle),
          toAngle(other.toAngle),
          speedR(other.speedR),
          isQuaternionLerp(other.isQuaternionLerp) {}

    float fromAngle = 0.0f;
    float toAngle = 0.0f;
    float speedR = 22.5f;  // degrees per second
    bool isQuaternionLerp = true;
    engine::Ref<PartTween> tr;

    void Awake() override;  // prepares the tween while the piece is pooled
    void Start() override;
    void OnEnable() override;
    void StopRotate();
    void StartRotate();

    // An angle in 0..360.
    static float Normalise(float degrees);
    // The swing in degrees, the short way round.
    float SwingDegrees() const;
};
