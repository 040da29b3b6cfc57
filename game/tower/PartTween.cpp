/*
 * Drives one transform property round a loop. Prepare or Begin puts the single tween on a part,
 * Begin fills in its values, and Update then advances the factor and passes it to Sample, which
 * turns it into a pose through the curve.
 */
#include "game/tower/PartTween.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

engine::AnimationCurve OutAndBackCurve() {
    return engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
}

void PartTween::Update() {
    // Guards the division below, as a tween that Begin left disabled can be enabled again with its
    // part.
    if (duration <= 0.0f) {
        Sample(1.0f);
        return;
    }
    factor += time().deltaTime / duration;
    // Only the fraction is kept, so 0.9 plus a step of 0.3 wraps to 0.2, and a frame longer than a
    // whole period still lands at the right phase.
    factor -= std::floor(factor);
    Sample(factor);
}

void PartTween::Sample(float atFactor) {
    const float v = curve.Evaluate(atFactor);
    engine::Transform* t = transform();
    switch (property) {
        case Property::LocalRotation:
            if (quaternionLerp) {
                // slerp takes the shorter way: 0 to 270 degrees about one axis turns 90 the other
                // way, while the branch below sweeps the full 270.
                t->SetLocalRotation(
                    glm::slerp(engine::EulerToQuaternion(from), engine::EulerToQuaternion(to), v));
            } else {
                t->SetLocalEulerAngles(from + (to - from) * v);
            }
            break;
        case Property::LocalScale:
            t->SetLocalScale(from + (to - from) * v);
            break;
        case Property::LocalPosition:
            t->SetLocalPosition(from + (to - from) * v);
            break;
    }
}

void PartTween::Prepare(engine::GameObject& part) {
    if (part.GetComponent<PartTween>()) return;
    // Left enabled, the default values would move the part to its local origin before Begin.
    part.AddComponent<PartTween>()->SetEnabled(false);
}

PartTween* PartTween::Begin(engine::GameObject& part, Property property, const engine::Vector3& from,
                            const engine::Vector3& to, float duration, const engine::AnimationCurve& curve) {
    auto* tween = part.GetComponent<PartTween>();
    if (!tween) tween = part.AddComponent<PartTween>();
    tween->property = property;
    tween->from = from;
    tween->to = to;
    tween->duration = duration;
    // Assigned in place: a curve of no more keys than the last one reuses its room.
    if (curve.keys().empty())
        tween->curve = OutAndBackCurve();
    else
        tween->curve = curve;
    tween->factor = 0.0f;
    if (duration <= 0.0f) {
        tween->Sample(1.0f);
        tween->SetEnabled(false);
    } else {
        tween->SetEnabled(true);
    }
    return tween;
}
