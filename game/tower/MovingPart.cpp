/*
 * Ties a looping tween to its part: put there idle at Awake, switched on at each enable, and given
 * its path along y by BeginUpAndDown.
 */
#include "game/tower/MovingPart.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/tower/PlatformManager.h"

void MovingPart::Awake() {
    PartTween::Prepare(*gameObject());
}

void MovingPart::OnEnable() {
    SetMoving(true);
}

void MovingPart::SetMoving(bool moving) {
    if (engine::Ref<PartTween>& tween = Tween()) tween->SetEnabled(moving);
}

void MovingPart::BeginUpAndDown(PartTween::Property property, float rest, float from, float to, float speed) {
    // Out and back is twice the distance: from 1 to 3 at speed 2 takes 2 * 2 / 2 = 2 s.
    const float duration = speed > 0.0f ? 2.0f * std::abs(from - to) / speed : 0.0f;
    Tween() = PartTween::Begin(*gameObject(), property, {rest, from, rest}, {rest, to, rest}, duration,
                               PlatformManager::MovingPartCurve());
}
