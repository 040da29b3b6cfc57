/*
 * Holds the limits shared by the audio backends, the master volume logic and the choice of
 * backend. Setting the volume or the mute flag stores it first, then pushes the combined gain
 * through ApplyMasterGain, so either can change without losing the other. Opening tries OpenAL
 * before the null device.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/OpenAlAudioDevice.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ClampVolume(float volume) {
    // NaN compares false with both limits, so std::clamp would pass it through unchanged.
    if (std::isnan(volume)) return 0.0f;
    return std::clamp(volume, 0.0f, 1.0f);
}

float ClampPitch(float pitch) {
    if (std::isnan(pitch)) return 1.0f;
    return std::clamp(pitch, kMinPitch, kMaxPitch);
}

int ClampVoiceCount(int voiceCount) {
    return std::clamp(voiceCount, 1, AudioDevice::kMaxVoiceCount);
}

const char* ClipUploadProblem(const AudioClip& clip) {
    if (clip.samples.empty()) return "empty";
    if (clip.sampleRate < 1000 || clip.sampleRate > 384000) return "bad sample rate";
    return nullptr;
}

void AudioDevice::SetMasterVolume(float volume) {
    masterVolume_ = ClampVolume(volume);
    ApplyMasterGain(MasterGain());
}

void AudioDevice::SetMuted(bool muted) {
    muted_ = muted;
    ApplyMasterGain(MasterGain());
}

std::unique_ptr<AudioDevice> OpenAudioDevice(const AudioDeviceOptions& options) {
    std::string failure;
    if (auto device = OpenAlAudioDevice::Open(options, &failure)) return device;
    Log::Warning("audio: " + failure + "; the game runs without sound");
    return std::make_unique<NullAudioDevice>(options.voiceCount);
}

}  // namespace engine
