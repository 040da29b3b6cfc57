#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

int Animator::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::string_view Animator::currentState() const {
    if (current_ < 0 || static_cast<size_t>(current_) >= states.size()) return {};
    return states[static_cast<size_t>(current_)].name;
}

void Animator::Play(std::string_view stateName) {
    const int index = FindState(stateName);
    if (index < 0) {
        if (std::find(warned_.begin(), warned_.end(), stateName) == warned_.end()) {
            warned_.emplace_back(stateName);
            const std::string owner = gameObject() ? gameObject()->name() : std::string("(no object)");
            Log::Warning("Animator on \"" + owner + "\" has no state \"" + std::string(stateName) + "\"");
        }
        return;
    }
    current_ = index;
    time_ = 0.0f;
    // A state without length shows its first frame and is done at once.
    playing_ = states[static_cast<size_t>(index)].length > 0.0f;
    ApplyPose();
}

bool Animator::SetSpeed(std::string_view stateName, float speed) {
    const int index = FindState(stateName);
    if (index < 0) return false;
    states[static_cast<size_t>(index)].speed = std::max(speed, 0.0f);
    return true;
}

void Animator::Update() {
    if (!playing_ || current_ < 0 || static_cast<size_t>(current_) >= states.size()) return;
    const AnimationState& state = states[static_cast<size_t>(current_)];
    time_ += time().deltaTime * state.speed;
    if (state.loop) {
        time_ = std::fmod(time_, state.length);
    } else if (time_ >= state.length) {
        time_ = state.length;
        playing_ = false;
    }
    ApplyPose();
}

void Animator::ApplyPose() {
    if (!transform()) return;
    for (const AnimationTrack& track : states[static_cast<size_t>(current_)].tracks)
        track.Apply(*transform(), time_);
}

}  // namespace engine
