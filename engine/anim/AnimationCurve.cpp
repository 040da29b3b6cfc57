/*
 * Evaluates a value over time from keyframes kept sorted by time. The constructor and AddKey keep
 * that order, which the binary search in Evaluate depends on. Evaluate first lets Wrap bring the
 * time into the range of the keys, then finds the segment around it and blends its two keys with
 * Hermite.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Strictly less, so keys with equal times count as equivalent and stable_sort leaves them in the
// order given.
bool Earlier(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// Cubic Hermite between two keys at s in [0, 1] of a segment `span` seconds long.
float Hermite(const Keyframe& a, const Keyframe& b, float s, float span) {
    // Tangents are slopes per second, but s runs from 0 to 1 over the segment, so they are scaled
    // by its length: a slope of 2 over 0.5 s becomes 1.
    const float m0 = a.outTangent * span;
    const float m1 = b.inTangent * span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * m1;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), Earlier);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero; they give a flat slope and a jump from v0 to v1.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, Earlier);
    if (at != keys_.end() && at->time == key.time) {
        *at = key;
    } else {
        keys_.insert(at, key);
    }
}

float AnimationCurve::Duration() const {
    return keys_.size() < 2 ? 0.0f : keys_.back().time - keys_.front().time;
}

// Needs at least one key; Evaluate calls it only with two or more. NaN maps to the first key's
// time and an infinite time to the end it points to, whatever the wrap mode, as fmod would turn it
// into NaN.
float AnimationCurve::Wrap(float time) const {
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    if (!std::isfinite(time)) return std::isnan(time) ? start : (time > 0 ? end : start);
    if (time >= start && time <= end) return time;
    const float length = end - start;
    const WrapMode mode = time < start ? preWrapMode : postWrapMode;
    if (mode == WrapMode::Clamp || length <= 0.0f) return std::clamp(time, start, end);
    if (mode == WrapMode::Loop) {
        float u = std::fmod(time - start, length);
        // fmod keeps the sign of its first argument. With keys from 1 to 3 looping, time 0 gives
        // fmod(-1, 2) = -1, then 1, so the result is 2.
        if (u < 0) u += length;
        return start + u;
    }
    float u = std::fmod(time - start, 2 * length);  // ping-pong: forwards, then backwards
    if (u < 0) u += 2 * length;
    // With keys from 1 to 3, time 4 gives u = 3, which is past the length of 2 and is mirrored to
    // 1, so the result is 2 on the way back.
    return start + (u > length ? 2 * length - u : u);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_.front().value;
    const float t = Wrap(time);
    // The segment whose end is the first key after t; at or past the last key, the last value.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](float v, const Keyframe& k) { return v < k.time; });
    if (next == keys_.end()) return keys_.back().value;
    if (next == keys_.begin()) return keys_.front().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // An infinite slope would make Hermite yield NaN or infinity. The segment holds its first
    // value instead, and the next value begins exactly at b's time, where the search moves on to
    // the following segment.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    return Hermite(a, b, (t - a.time) / span, span);
}

}  // namespace engine
