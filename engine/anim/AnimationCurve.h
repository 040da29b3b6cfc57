#pragma once
// AnimationCurve: a value over time drawn through keyframes, each with an incoming and an outgoing
// tangent (slope in value per second), evaluated as cubic Hermite segments. Outside its keys the curve
// clamps, loops or ping-pongs. Used by the animator's tracks and the UI tweens.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at this key; infinite makes the segment before it a step
    float outTangent = 0.0f;  // slope leaving this key; infinite holds this key's value until the next
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time (keys with equal times keep their order: a jump).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1), starting and ending at rest.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // Adds a key in time order; a key at the time of an existing one replaces it.
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    // Time from the first key to the last (0 with fewer than two keys).
    float Duration() const;

    // The value at `time`: 0 with no keys, the key's value with one.
    float Evaluate(float time) const;

    WrapMode preWrapMode = WrapMode::Clamp;   // before the first key
    WrapMode postWrapMode = WrapMode::Clamp;  // after the last key

private:
    float Wrap(float time) const;

    std::vector<Keyframe> keys_;
};

}  // namespace engine
