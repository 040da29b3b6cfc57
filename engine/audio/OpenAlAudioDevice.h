#pragma once
// OpenAlAudioDevice: the OpenAL backend. One buffer per uploaded clip (16-bit mono), one source per voice,
// all created up front; sounds are not placed in space (sources sit on the listener, no attenuation).
// If an OpenAL call fails after the device is open, it logs one line and goes silent from then on: the
// game keeps running, as with the null backend.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/VoicePool.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <string>
#include <vector>

namespace engine {

class OpenAlAudioDevice final : public AudioDevice {
public:
    // Opens the device named in the options (the default one when empty) with a pool of voices. Returns null
    // and sets `failure` to what went wrong when there is no device or any call fails; nothing is logged.
    // If OpenAL grants fewer sources than asked for, the pool is that large (one log line).
    static std::unique_ptr<OpenAlAudioDevice> Open(const AudioDeviceOptions& options, std::string* failure);
    ~OpenAlAudioDevice() override;

    std::string_view BackendName() const override { return "openal"; }
    ClipHandle Upload(const AudioClip& clip) override;
    VoiceHandle Play(ClipHandle clip, float volume = 1.0f, float pitch = 1.0f, bool loop = false) override;
    void Stop(VoiceHandle voice) override;
    void StopAll() override;
    void SetVolume(VoiceHandle voice, float volume) override;
    void SetPitch(VoiceHandle voice, float pitch) override;
    bool IsPlaying(VoiceHandle voice) const override;
    void Update(float deltaSeconds) override;
    int VoiceCount() const override { return pool_.Size(); }
    int PlayingVoiceCount() const override { return pool_.BusyCount(); }

    // The name OpenAL gives the open device.
    std::string DeviceName() const;
    // True once an OpenAL call has failed and the device went silent.
    bool HasFailed() const { return failed_; }

protected:
    void ApplyMasterGain(float gain) override;

private:
    OpenAlAudioDevice(ALCdevice* device, ALCcontext* context, std::vector<ALuint> sources);
    // Reads OpenAL's error flag; on an error logs one line, goes silent and returns false.
    bool Check(const char* what);

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<ALuint> sources_;
    std::vector<ALuint> buffers_;
    VoicePool pool_;
    bool failed_ = false;
};

}  // namespace engine
