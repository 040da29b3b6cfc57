#pragma once
// PartTween: the looping tween a moving ring part drives. While enabled it runs a factor from 0 to 1 over
// its duration, again and again, and sets the part's local rotation, scale or position to the start value
// interpolated towards the end value by the curve's value at that factor. With a curve that starts and ends
// at 0 the part goes out and comes back once per period. A duration of 0 holds the end value.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// Out and back with gentle ends over a factor of 0..1: 0 at both ends, 1 half-way. The moving parts'
// easing when the scene gives none.
engine::AnimationCurve OutAndBackCurve();

class PartTween : public engine::Behaviour {
    ENGINE_COMPONENT(PartTween)

    enum class Property { LocalRotation, LocalScale, LocalPosition };

    Property property = Property::LocalPosition;
    engine::Vector3 from{0.0f}, to{0.0f};  // Euler degrees for a rotation
    float duration = 1.0f;
    bool quaternionLerp = true;  // rotations: shortest arc (true) or angle by angle (false)
    engine::AnimationCurve curve = OutAndBackCurve();
    float factor = 0.0f;

    // Puts a looping tween on `part` and starts it; one of duration 0 sets the end value and waits disabled.
    static PartTween* Begin(engine::GameObject& part, Property property, const engine::Vector3& from,
                            const engine::Vector3& to, float duration, const engine::AnimationCurve& curve);

    // Puts a stopped tween on `part` ahead of its first Begin, so that Begin, when the part is first
    // placed, creates nothing.
    static void Prepare(engine::GameObject& part);

    void Update() override;
    // Sets the part's value for a factor of the period.
    void Sample(float atFactor);
};
