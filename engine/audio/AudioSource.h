#pragma once
// AudioSource: a behaviour that plays clips through the scene's audio device (scene().services().audio),
// like the phone engine's audio source. Without a device it is silent and isPlaying() reads false.
//
// `clip` is a handle from AudioDevice::Upload on the scene's device. Play() (re)starts the clip with the
// source's volume, pitch and loop; PlayOneShot() plays another clip over it without interrupting it.
// Changes to `volume` and `pitch` reach a sound that is already playing at the source's next Update.
// Disabling or destroying the source stops its sounds. A copy (Instantiate) takes the settings, not the
// sounds. The device must outlive the scene (the source stops its sounds when the scene tears down).
#include "engine/audio/AudioDevice.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
    ENGINE_COMPONENT(AudioSource)

public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    ClipHandle clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;  // plays `clip` each time the source becomes enabled and active

    void Play();
    // Plays at volume * volumeScale; returns the one-shot's voice (invalid when silent).
    VoiceHandle PlayOneShot(ClipHandle oneShot, float volumeScale = 1.0f);
    void Stop();
    // True while the clip started by Play, or the last one-shot, still sounds.
    bool isPlaying() const;
    // The voice of the clip started by Play, for tests and tools that look into the device.
    VoiceHandle voice() const { return voice_; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    AudioDevice* Device() const;

    AudioDevice* device_ = nullptr;  // the device the voices below belong to
    VoiceHandle voice_;
    VoiceHandle oneShot_;
    float appliedVolume_ = 1.0f;
    float appliedPitch_ = 1.0f;
};

}  // namespace engine
