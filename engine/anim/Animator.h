#pragma once
// Animator: plays one of its authored states (clips) on its own object's transform, each at its own
// playback speed. Play restarts a state from its first frame; a looping state plays until another is
// played or Stop, a one-shot state stops on its last frame. Stop leaves the pose where it is. Asking for a
// state it does not have logs a warning (once per name) and changes nothing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
    ENGINE_COMPONENT(Animator)

    std::vector<AnimationState> states;

    void Play(std::string_view stateName);
    void Stop() { playing_ = false; }
    // Sets the playback speed of a state (false when there is none of that name).
    bool SetSpeed(std::string_view stateName, float speed);
    bool HasState(std::string_view stateName) const { return FindState(stateName) >= 0; }
    // True while a state runs: a looping one until another is played, a one-shot one until its end.
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(std::string_view stateName) const { return playing_ && currentState() == stateName; }
    // The state played last ("" before the first Play).
    std::string_view currentState() const;
    // Seconds into the current state.
    float stateTime() const { return time_; }

    void Update() override;

private:
    int FindState(std::string_view name) const;
    void ApplyPose();

    int current_ = -1;  // index into states
    float time_ = 0.0f;
    bool playing_ = false;
    std::vector<std::string> warned_;  // unknown state names already reported
};

}  // namespace engine
