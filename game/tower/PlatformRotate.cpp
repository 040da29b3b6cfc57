/*
 * Normalises both end angles, places the part at the first and starts a tween to the second, timed
 * by the swing and speedR.
 */
#include "game/tower/PlatformRotate.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/tower/PlatformManager.h"

float PlatformRotate::Normalise(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    return r < 0.0f ? r + 360.0f : r;
}

float PlatformRotate::SwingDegrees() const {
    float d = std::abs(fromAngle - toAngle);
    // From 350 to 10 the difference is 340, so the short way is 360 - 340 = 20 degrees.
    return d > 180.0f ? 360.0f - d : d;
}

void PlatformRotate::Start() {
    fromAngle = Normalise(fromAngle);
    toAngle = Normalise(toAngle);
    transform()->SetLocalEulerAngles(transform()->up() * fromAngle);
    const float duration = speedR > 0.0f ? SwingDegrees() / speedR : 0.0f;
    tr = PartTween::Begin(*gameObject(), PartTween::Property::LocalRotation, {0.0f, fromAngle, 0.0f},
                          {0.0f, toAngle, 0.0f}, duration, PlatformManager::MovingPartCurve());
    tr->quaternionLerp = isQuaternionLerp;
}
