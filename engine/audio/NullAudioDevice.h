#pragma once
// NullAudioDevice: the silent backend, for headless runs, tests and machines without sound. It keeps the
// same voice bookkeeping as a real device and lets a voice run for its clip's length (divided by its pitch)
// in Update time, so code that asks IsPlaying behaves as with sound. Tests can look at what a voice plays.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/VoicePool.h"

#include <optional>
#include <vector>

namespace engine {

class NullAudioDevice final : public AudioDevice {
public:
    explicit NullAudioDevice(int voiceCount = kDefaultVoiceCount);

    std::string_view BackendName() const override { return "null"; }
    ClipHandle Upload(const AudioClip& clip) override;
    bool NeedsSamples() const override { return false; }  // it keeps each clip's length only
    VoiceHandle Play(ClipHandle clip, float volume = 1.0f, float pitch = 1.0f, bool loop = false) override;
    void Stop(VoiceHandle voice) override;
    void StopAll() override;
    void SetVolume(VoiceHandle voice, float volume) override;
    void SetPitch(VoiceHandle voice, float pitch) override;
    bool IsPlaying(VoiceHandle voice) const override { return pool_.Find(voice) >= 0; }
    void Update(float deltaSeconds) override;
    int VoiceCount() const override { return pool_.Size(); }
    int PlayingVoiceCount() const override { return pool_.BusyCount(); }

    // What a current voice plays, for tests; none for a stale or invalid handle.
    struct VoiceState {
        ClipHandle clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        double secondsLeft = 0.0;  // of clip time; ignored for a loop
    };
    std::optional<VoiceState> Inspect(VoiceHandle voice) const;
    // The gain the mix would be scaled by (0 when muted).
    float CurrentMasterGain() const { return MasterGain(); }

protected:
    void ApplyMasterGain(float) override {}

private:
    VoicePool pool_;
    std::vector<VoiceState> voices_;
    std::vector<double> clipSeconds_;
};

}  // namespace engine
