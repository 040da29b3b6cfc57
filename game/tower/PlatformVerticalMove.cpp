/*
 * Starts a position tween along y, which can be switched off and on again without being rebuilt.
 */
#include "game/tower/PlatformVerticalMove.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/tower/PlatformManager.h"

void PlatformVerticalMove::Awake() {
    PartTween::Prepare(*gameObject());
}

void PlatformVerticalMove::Start() {
    const float duration = speed > 0.0f ? 2.0f * std::abs(fromPosY - toPosY) / speed : 0.0f;
    tp = PartTween::Begin(*gameObject(), PartTween::Property::LocalPosition, {0.0f, fromPosY, 0.0f},
                          {0.0f, toPosY, 0.0f}, duration, PlatformManager::MovingPartCurve());
}

void PlatformVerticalMove::OnEnable() {
    StartMove();
}

void PlatformVerticalMove::StopMove() {
    if (tp) tp->SetEnabled(false);
}

void PlatformVerticalMove::StartMove() {
    // tp is empty until Start has run, so a call before that has nothing to switch on.
    if (tp) tp->SetEnabled(true);
}
