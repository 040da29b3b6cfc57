#pragma once
// Animator: plays its authored states on its own object's transform (and objects below it). Each layer
// plays one state at a time and the layers play side by side, lower layers first, so a higher layer's
// tracks win where two drive the same property. Play restarts a state from its first frame on its layer;
// CrossFade starts it too but blends it in from the pose the object has over a given time. A looping
// state plays until another is played on its layer, a one-shot state stops on its last frame and then
// leaves the transform alone. Asking for a state it does not have logs a warning (once per name) and
// changes nothing.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
    ENGINE_COMPONENT(Animator)

    static constexpr int kLayers = 8;

    std::vector<AnimationState> states;

    void Play(std::string_view stateName);
    // Plays the state, blending it in over `fadeSeconds` (0 or less: at once, as Play).
    void CrossFade(std::string_view stateName, float fadeSeconds);
    // Stops every layer; the pose stays where it is.
    void Stop();
    // Sets the playback speed of a state (false when there is none of that name).
    bool SetSpeed(std::string_view stateName, float speed);
    bool HasState(std::string_view stateName) const { return FindState(stateName) >= 0; }
    // The authored state of that name, to change its layer or speed; null when there is none.
    AnimationState* State(std::string_view stateName);
    // True while a state runs on some layer: a looping one until another is played, a one-shot one until
    // its end.
    bool IsPlaying() const;
    bool IsPlaying(std::string_view stateName) const;
    // The state played last, on any layer ("" before the first Play).
    std::string_view currentState() const;
    // Seconds into the state played last.
    float stateTime() const;

    void Update() override;

private:
    struct Layer {
        int state = -1;  // index into states
        float time = 0.0f;
        bool playing = false;
        float fade = 0.0f;   // length of the blend in, 0 when there is none
        float faded = 0.0f;  // seconds of it gone
    };

    int FindState(std::string_view name) const;
    bool StartState(std::string_view name, float fadeSeconds);
    void Advance(Layer& layer, float dt);
    void ApplyPose(const Layer& layer);
    Layer* LayerOf(int state);

    std::array<Layer, kLayers> layers_{};
    int last_ = -1;                    // the state played last
    std::vector<std::string> warned_;  // unknown state names already reported
};

}  // namespace engine
