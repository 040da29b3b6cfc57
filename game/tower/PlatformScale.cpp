/*
 * Starts a height tween and switches it on and off, holding the other two axes at scale 1.
 */
#include "game/tower/PlatformScale.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/tower/PlatformManager.h"

void PlatformScale::Awake() {
    PartTween::Prepare(*gameObject());
}

void PlatformScale::Start() {
    // The 2 counts the way there and back: from 1 to 5 at speed 5 gives 8 / 5 = 1.6.
    const float duration = speed > 0.0f ? 2.0f * std::abs(fromScaleY - toScaleY) / speed : 0.0f;
    ts = PartTween::Begin(*gameObject(), PartTween::Property::LocalScale, {1.0f, fromScaleY, 1.0f},
                          {1.0f, toScaleY, 1.0f}, duration, PlatformManager::MovingPartCurve());
}

void PlatformScale::OnEnable() {
    StartRotate();
}

void PlatformScale::StopRotate() {
    if (ts) ts->SetEnabled(false);
}

void PlatformScale::StartRotate() {
    if (ts) ts->SetEnabled(true);
}
