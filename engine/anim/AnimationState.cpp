/*
 * Turns authored keys into three curves, one for each axis, and writes their values to a
 * transform. The AnimationTrack constructor works out the tangents once, by the linear or the
 * smooth rule, so playback only evaluates curves. Apply then finds the target object, evaluates
 * the curves and blends the result over the current pose by weight.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

float Slope(const AnimationKey& a, const AnimationKey& b, int axis) {
    const float span = b.time - a.time;
    // Two keys at the same time form a jump, which has no slope; 0 avoids the division by zero.
    return span > 0.0f ? (b.value[axis] - a.value[axis]) / span : 0.0f;
}

// Linear: each key leaves along the segment after it and arrives along the segment before it.
Keyframe LinearKey(const std::vector<AnimationKey>& keys, size_t i, int axis) {
    Keyframe k{keys[i].time, keys[i].value[axis], 0, 0};
    if (i > 0) k.inTangent = Slope(keys[i - 1], keys[i], axis);
    if (i + 1 < keys.size()) k.outTangent = Slope(keys[i], keys[i + 1], axis);
    return k;
}

// Smooth: at rest at both ends and where the value turns back, otherwise the slope from the key before
// to the key after, so the motion never overshoots a turning key.
Keyframe SmoothKey(const std::vector<AnimationKey>& keys, size_t i, int axis) {
    Keyframe k{keys[i].time, keys[i].value[axis], 0, 0};
    if (i == 0 || i + 1 >= keys.size()) return k;
    const float before = keys[i - 1].value[axis];
    const float here = keys[i].value[axis];
    const float after = keys[i + 1].value[axis];
    // The steps before and after the key have opposite signs, or one is flat. Values 0, 5, 3 give
    // 5 * -2 = -10, so the key is at rest; 0, 2, 6 give 2 * 4 = 8 and pass through. With times 0,
    // 1 and 3 that slope is 6 / 3 = 2.
    const bool turns = (here - before) * (after - here) <= 0.0f;
    const float span = keys[i + 1].time - keys[i - 1].time;
    const float slope = turns || span <= 0.0f ? 0.0f : (after - before) / span;
    k.inTangent = k.outTangent = slope;
    return k;
}

}  // namespace

AnimationTrack::AnimationTrack(AnimatedProperty property, std::vector<AnimationKey> keys,
                               Interpolation interpolation, std::string path)
    : property_(property), path_(std::move(path)) {
    // AnimationCurve sorts its keys as well, but the tangents below are taken from neighbours by
    // index, so the order must be right before that.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<Keyframe> frames;
        for (size_t i = 0; i < keys.size(); ++i) {
            frames.push_back(interpolation == Interpolation::Smooth ? SmoothKey(keys, i, axis)
                                                                    : LinearKey(keys, i, axis));
        }
        axes_[axis] = AnimationCurve(std::move(frames));
    }
}

Vector3 AnimationTrack::Evaluate(float time) const {
    return {axes_[0].Evaluate(time), axes_[1].Evaluate(time), axes_[2].Evaluate(time)};
}

// A weight of 0 changes nothing, not even the active switch, so the first pose of a cross-fade
// leaves the object alone. The path is looked up on each call, and a path that leads to no object
// is skipped silently.
void AnimationTrack::Apply(Transform& root, float time, float weight) const {
    if (axes_[0].keys().empty() || weight <= 0.0f) return;
    Transform* t = path_.empty() ? &root : root.Find(path_);
    if (!t) return;
    const Vector3 v = Evaluate(time);
    const float w = std::min(weight, 1.0f);
    switch (property_) {
        case AnimatedProperty::LocalPosition:
            t->SetLocalPosition(glm::mix(t->localPosition(), v, w));
            break;
        case AnimatedProperty::LocalEulerAngles:
            // Evaluate has already interpolated the angles axis by axis, so linear keys from 0 to
            // 360 degrees make a full turn. Only the blend with the present pose goes through
            // quaternions, and at full weight that pose is not needed.
            t->SetLocalRotation(w >= 1.0f ? EulerToQuaternion(v)
                                          : glm::slerp(t->localRotation(), EulerToQuaternion(v), w));
            break;
        case AnimatedProperty::LocalScale:
            t->SetLocalScale(glm::mix(t->localScale(), v, w));
            break;
        case AnimatedProperty::Active:
            // An on/off state cannot be mixed, so the weight is not used here. Linear keys from 0
            // to 1 over one second switch the object on just after 0.5 s.
            t->gameObject()->SetActive(v.x > 0.5f);
            break;
    }
}

}  // namespace engine
