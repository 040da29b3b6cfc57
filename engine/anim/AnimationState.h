#pragma once
// AnimationState: one named animation of an animator, as authored in a prefab: its length, whether it
// loops, its layer and playback speed, and tracks that drive a transform's local position, Euler angles or
// scale through keyframes, or switch an object on and off. A track drives the animator's own object, or
// the object at its `path` below it.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"

namespace engine {

class Transform;

// Active: the object is switched on while the track's x is above 0.5.
enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale, Active };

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
    AnimationTrack(AnimatedProperty property, std::vector<AnimationKey> keys, Interpolation interpolation,
                   std::string path = "");

    AnimatedProperty property() const { return property_; }
    const std::string& path() const { return path_; }
    Vector3 Evaluate(float time) const;
    // Sets the track's property on `root` (or the object at the track's path below it) to its value at
    // `time`, blended in by `weight` from what the property is now (1: the value itself). An object is
    // switched by the value alone, once the weight is above 0.
    void Apply(Transform& root, float time, float weight = 1.0f) const;

private:
    AnimatedProperty property_ = AnimatedProperty::LocalPosition;
    std::string path_;
    AnimationCurve axes_[3];
};

struct AnimationState {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    // States on different layers play side by side; a higher layer's tracks are applied after (over) a
    // lower one's. Layers 0 to Animator::kLayers - 1.
    int layer = 0;
    float speed = 1.0f;  // seconds of the state per second of game time
};

}  // namespace engine
