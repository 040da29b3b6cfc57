#pragma once
// AudioDevice: what the engine plays sound through. Clips are uploaded once at start-up and kept on the
// device; a fixed pool of voices is created when the device opens and reused for every sound, so playing a
// sound in the middle of a game allocates nothing.
//
// Backends: OpenAL (desktop, and the browser through emscripten's OpenAL) and a silent null backend for
// headless runs and tests. OpenAudioDevice() never fails: without a sound card, or when any OpenAL call
// fails while opening, it logs one line and hands back the null backend, and the game plays silently.
//
// Use:
//   auto device = engine::OpenAudioDevice();
//   engine::ClipHandle note = device->Upload(clip);           // once
//   engine::VoiceHandle v = device->Play(note, 0.8f, 1.06f);  // any time: volume, pitch, loop
//   device->Update(frameSeconds);                             // once per frame: reclaims finished voices
//
// Voice handles are weak: once a voice has finished (seen by Update) or was stopped, its handle is stale and
// every call with it does nothing (IsPlaying reads false), even after the voice is reused for another sound.
// When every voice is busy, Play takes over the non-looping voice that started longest ago; when every
// voice holds a loop, Play returns an invalid handle and nothing sounds.
//
// Volumes are clamped to [0, 1] (NaN is 0); pitch is a playback-rate factor clamped to [kMinPitch,
// kMaxPitch] (NaN is 1). One OpenAL device at a time per process. Main thread only.
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct ClipHandle {
    int index = -1;
    bool Valid() const { return index >= 0; }
    bool operator==(const ClipHandle&) const = default;
};

struct VoiceHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 is never handed out
    bool Valid() const { return generation != 0; }
    bool operator==(const VoiceHandle&) const = default;
};

constexpr float kMinPitch = 1.0f / 16.0f;
constexpr float kMaxPitch = 16.0f;
float ClampVolume(float volume);
float ClampPitch(float pitch);
int ClampVoiceCount(int voiceCount);

// Why a clip cannot be uploaded ("empty", "bad sample rate"), or nullptr when it can.
const char* ClipUploadProblem(const AudioClip& clip);

class AudioDevice {
public:
    static constexpr int kDefaultVoiceCount = 32;
    static constexpr int kMaxVoiceCount = 256;  // a voice count is clamped to 1..kMaxVoiceCount

    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    virtual ~AudioDevice() = default;

    // "openal" or "null".
    virtual std::string_view BackendName() const = 0;

    // Copies the clip to the device. An empty clip or one with a bad sample rate is refused (logged) and
    // gives an invalid handle; playing an invalid handle does nothing.
    virtual ClipHandle Upload(const AudioClip& clip) = 0;
    // False for a device that keeps only how long each clip lasts (the null backend): any clip of the same
    // length and rate plays the same there, silence too.
    virtual bool NeedsSamples() const { return true; }

    virtual VoiceHandle Play(ClipHandle clip, float volume = 1.0f, float pitch = 1.0f, bool loop = false) = 0;
    virtual void Stop(VoiceHandle voice) = 0;
    virtual void StopAll() = 0;
    virtual void SetVolume(VoiceHandle voice, float volume) = 0;
    virtual void SetPitch(VoiceHandle voice, float pitch) = 0;
    virtual bool IsPlaying(VoiceHandle voice) const = 0;

    // Once per frame, with the unscaled frame time: finished voices are reclaimed. The null backend also
    // advances its silent voices by this time, so headless runs are reproducible.
    virtual void Update(float deltaSeconds) = 0;

    virtual int VoiceCount() const = 0;
    virtual int PlayingVoiceCount() const = 0;

    // The master volume scales every voice; mute silences everything and keeps the master volume.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume_; }
    void SetMuted(bool muted);
    bool IsMuted() const { return muted_; }

protected:
    // The gain every voice is scaled by now: 0 when muted, else the master volume.
    float MasterGain() const { return muted_ ? 0.0f : masterVolume_; }
    virtual void ApplyMasterGain(float gain) = 0;

private:
    float masterVolume_ = 1.0f;
    bool muted_ = false;
};

struct AudioDeviceOptions {
    int voiceCount = AudioDevice::kDefaultVoiceCount;
    // The OpenAL device to open; empty for the system's default.
    std::string deviceName;
};

// Opens the OpenAL device, or falls back to the null backend (one log line saying why). Never null.
std::unique_ptr<AudioDevice> OpenAudioDevice(const AudioDeviceOptions& options = {});

}  // namespace engine
