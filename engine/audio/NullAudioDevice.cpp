/*
 * Simulates playback by counting down clip time instead of making sound. Upload stores a clip's
 * length, Play copies it into the slot the pool hands out, and Update runs it down until the slot
 * is released. The pool decides which handles are current, and voices_ holds the state of each
 * slot under the same index.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/core/Log.h"

namespace engine {

// voices_ is sized from pool_, so pool_ must stay declared before it.
NullAudioDevice::NullAudioDevice(int voiceCount)
    : pool_(ClampVoiceCount(voiceCount)), voices_(static_cast<size_t>(pool_.Size())) {}

ClipHandle NullAudioDevice::Upload(const AudioClip& clip) {
    if (const char* problem = ClipUploadProblem(clip)) {
        Log::Warning("audio: clip '" + clip.name + "' not uploaded: " + problem);
        return {};
    }
    clipSeconds_.push_back(clip.DurationSeconds());
    return {static_cast<int>(clipSeconds_.size()) - 1};
}

VoiceHandle NullAudioDevice::Play(ClipHandle clip, float volume, float pitch, bool loop) {
    if (!clip.Valid() || clip.index >= static_cast<int>(clipSeconds_.size())) return {};
    VoicePool::Claim claim = pool_.Acquire();
    if (claim.slot < 0) return {};
    voices_[claim.slot] = {clip, ClampVolume(volume), ClampPitch(pitch), loop, clipSeconds_[clip.index]};
    return pool_.Start(claim.slot, loop);
}

void NullAudioDevice::Stop(VoiceHandle voice) {
    int slot = pool_.Find(voice);
    if (slot >= 0) pool_.Release(slot);
}

void NullAudioDevice::StopAll() {
    for (int slot = 0; slot < pool_.Size(); ++slot) pool_.Release(slot);
}

void NullAudioDevice::SetVolume(VoiceHandle voice, float volume) {
    int slot = pool_.Find(voice);
    if (slot >= 0) voices_[slot].volume = ClampVolume(volume);
}

void NullAudioDevice::SetPitch(VoiceHandle voice, float pitch) {
    int slot = pool_.Find(voice);
    if (slot >= 0) voices_[slot].pitch = ClampPitch(pitch);
}

void NullAudioDevice::Update(float deltaSeconds) {
    // Written as a negated test so that a NaN step is turned away along with zero and negative
    // ones.
    if (!(deltaSeconds > 0.0f)) return;
    for (int slot = 0; slot < pool_.Size(); ++slot) {
        VoiceState& v = voices_[slot];
        if (!pool_.IsBusy(slot) || v.loop) continue;
        // A one-second clip at pitch 2 loses 0.5 s in a 0.25 s step, so it ends at the second.
        v.secondsLeft -= static_cast<double>(deltaSeconds) * v.pitch;
        if (v.secondsLeft <= 0.0) pool_.Release(slot);
    }
}

std::optional<NullAudioDevice::VoiceState> NullAudioDevice::Inspect(VoiceHandle voice) const {
    int slot = pool_.Find(voice);
    if (slot < 0) return std::nullopt;
    return voices_[slot];
}

}  // namespace engine
