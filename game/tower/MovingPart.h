#pragma once
// MovingPart: what the moving ring parts (PlatformRotate, and PlatformScale and PlatformVerticalMove in
// UpAndDownPart.h) share. Each drives a looping PartTween with the tower's easing curve, set up when the part
// starts; the tween is put on the part while the piece is pooled, so that starting creates nothing, and it
// runs again whenever the part is enabled. Stopping and restarting do nothing before the tween exists.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/tower/PartTween.h"

class MovingPart : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;

protected:
    MovingPart() = default;
    MovingPart(const MovingPart& other) : Behaviour(other) {}

    // The part's own tween (its `tr`, `ts` or `tp`).
    virtual engine::Ref<PartTween>& Tween() = 0;
    void SetMoving(bool moving);
    // Begins the part's tween of `property` out from `from` to `to` along y and back, the other axes held at
    // `rest`, at `speed` units a second (a duration of 2 |to - from| / speed; 0 for no speed).
    void BeginUpAndDown(PartTween::Property property, float rest, float from, float to, float speed);
};
