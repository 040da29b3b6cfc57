#pragma once
// AnimationState: one named animation of an animator, as authored in a prefab: its length, whether it
// loops, its playback speed (1 plays it in its own seconds, 6 six times as fast) and tracks that drive a
// transform's local position, Euler angles or scale through keyframes.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"

namespace engine {

class Transform;

enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale };

// How a track passes between its keys: straight lines, or easing through every key where the motion
// turns (and at both ends) and passing the others without a kink.
enum class Interpolation { Linear, Smooth };

struct AnimationKey {
    float time = 0.0f;
    Vector3 value{0, 0, 0};
};

class AnimationTrack {
public:
    AnimationTrack() = default;
    AnimationTrack(AnimatedProperty property, std::vector<AnimationKey> keys, Interpolation interpolation);

    AnimatedProperty property() const { return property_; }
    Vector3 Evaluate(float time) const;
    // Sets the track's property on `t` to its value at `time`.
    void Apply(Transform& t, float time) const;

private:
    AnimatedProperty property_ = AnimatedProperty::LocalPosition;
    AnimationCurve axes_[3];
};

struct AnimationState {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    float speed = 1.0f;
};

}  // namespace engine
