/*
 * Plays named states on a fixed set of layers and writes their tracks to the object's transform.
 * Play and CrossFade both go through StartState, which sets up the layer and applies the first
 * pose; Update then advances each playing layer and applies it again. Layers refer to states by
 * index, so indices are checked against the list, which is public and may change.
 */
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

// The pointer leads into the `states` vector, so adding or removing states can leave it dangling.
AnimationState* Animator::State(std::string_view stateName) {
    const int index = FindState(stateName);
    return index < 0 ? nullptr : &states[static_cast<size_t>(index)];
}

Animator::Layer* Animator::LayerOf(int state) {
    if (state < 0 || static_cast<size_t>(state) >= states.size()) return nullptr;
    // The loader checks the range, but code can set `layer` freely through State(), so it is
    // clamped before it is used as an index.
    return &layers_[static_cast<size_t>(
        std::clamp(states[static_cast<size_t>(state)].layer, 0, kLayers - 1))];
}

std::string_view Animator::currentState() const {
    if (last_ < 0 || static_cast<size_t>(last_) >= states.size()) return {};
    return states[static_cast<size_t>(last_)].name;
}

float Animator::stateTime() const {
    // LayerOf is not const because it returns a writable layer; the cast only serves to read from
    // it.
    const Layer* layer = const_cast<Animator*>(this)->LayerOf(last_);
    return layer ? layer->time : 0.0f;
}

bool Animator::IsPlaying() const {
    return std::any_of(layers_.begin(), layers_.end(), [](const Layer& l) { return l.playing; });
}

bool Animator::IsPlaying(std::string_view stateName) const {
    const int index = FindState(stateName);
    const Layer* layer = const_cast<Animator*>(this)->LayerOf(index);
    return layer && layer->state == index && layer->playing;
}

void Animator::Play(std::string_view stateName) {
    StartState(stateName, 0.0f);
}

void Animator::CrossFade(std::string_view stateName, float fadeSeconds) {
    StartState(stateName, fadeSeconds);
}

void Animator::Stop() {
    for (Layer& layer : layers_) {
        layer.playing = false;
        // Without this, the layer would still count as blending in.
        layer.fade = 0.0f;
    }
}

bool Animator::SetSpeed(std::string_view stateName, float speed) {
    AnimationState* state = State(stateName);
    if (!state) return false;
    // A negative speed becomes 0, which holds the state at its present time.
    state->speed = std::max(speed, 0.0f);
    return true;
}

bool Animator::StartState(std::string_view stateName, float fadeSeconds) {
    const int index = FindState(stateName);
    if (index < 0) {
        if (std::find(warned_.begin(), warned_.end(), stateName) == warned_.end()) {
            warned_.emplace_back(stateName);
            const std::string owner = gameObject() ? gameObject()->name() : std::string("(no object)");
            Log::Warning("Animator on \"" + owner + "\" has no state \"" + std::string(stateName) + "\"");
        }
        return false;
    }
    // Never null here, since the index was just found in `states`. The layer's former state is
    // dropped at once: a fade starts from the pose the transform holds, not from that state
    // playing on.
    Layer& layer = *LayerOf(index);
    layer.state = index;
    layer.time = 0.0f;
    layer.fade = std::max(fadeSeconds, 0.0f);
    layer.faded = 0.0f;
    // A state without length shows its first frame and is done at once (a blend in still runs its time).
    layer.playing = states[static_cast<size_t>(index)].length > 0.0f || layer.fade > 0.0f;
    last_ = index;
    // The pose shows without waiting for the next Update. With a fade the weight is still 0, so
    // nothing moves yet.
    ApplyPose(layer);
    return true;
}

void Animator::Update() {
    const float dt = time().deltaTime;
    // Goes from layer 0 upwards, so that higher layers write last and win.
    for (Layer& layer : layers_) {
        if (!layer.playing || layer.state < 0 || static_cast<size_t>(layer.state) >= states.size()) continue;
        Advance(layer, dt);
        ApplyPose(layer);
    }
}

void Animator::Advance(Layer& layer, float dt) {
    const AnimationState& state = states[static_cast<size_t>(layer.state)];
    layer.time += dt * std::max(state.speed, 0.0f);
    if (layer.fade > 0.0f) {
        // The fade runs on game time and ignores the state's speed. It is updated before the end
        // check below, so a fade that ends in this step can also end the layer.
        layer.faded += dt;
        if (layer.faded >= layer.fade) layer.fade = 0.0f;
    }
    if (state.loop && state.length > 0.0f) {
        layer.time = std::fmod(layer.time, state.length);
    } else if (layer.time >= state.length) {
        layer.time = state.length;
        // For a state of 0.5 s with a fade of 1 s, the time stays at 0.5 while the fade goes on,
        // and playing ends when the fade reaches 1 s.
        layer.playing = layer.fade > 0.0f;  // a blend in that outlasts its state finishes first
    }
}

void Animator::ApplyPose(const Layer& layer) {
    if (!transform()) return;
    // Blending in: each step moves the pose the rest of the way by the share of the fade gone, so it
    // arrives exactly when the fade ends.
    const float weight = layer.fade > 0.0f ? layer.faded / layer.fade : 1.0f;
    for (const AnimationTrack& track : states[static_cast<size_t>(layer.state)].tracks)
        track.Apply(*transform(), layer.time, weight);
}

}  // namespace engine
