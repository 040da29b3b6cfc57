/*
 * Plays a source's clip and one-shots through the scene's device and remembers the voice handles
 * it got. The handles count only for the device in device_, so the methods compare it with the
 * scene's current device before using them. Update sends later volume and pitch changes to the
 * main voice alone; a one-shot keeps the values it started with.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// Copying the handles would let the copy's Stop cut off the original's sounds, so they start
// empty.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      playOnAwake(other.playOnAwake) {}

AudioDevice* AudioSource::Device() const {
    return gameObject() ? scene().services().audio : nullptr;
}

void AudioSource::Play() {
    AudioDevice* device = Device();
    if (device_ && device_ == device) device_->Stop(voice_);
    voice_ = {};
    if (!device) return;
    if (device_ != device) oneShot_ = {};
    device_ = device;
    voice_ = device->Play(clip, volume, pitch, loop);
    appliedVolume_ = volume;
    appliedPitch_ = pitch;
}

VoiceHandle AudioSource::PlayOneShot(ClipHandle oneShot, float volumeScale) {
    AudioDevice* device = Device();
    if (!device) return {};
    if (device_ != device) voice_ = {};
    device_ = device;
    // Each factor is clamped before multiplying: volume 2 with scale 0.5 gives 0.5, not 1.
    oneShot_ = device->Play(oneShot, ClampVolume(volume) * ClampVolume(volumeScale), pitch, false);
    return oneShot_;
}

void AudioSource::Stop() {
    if (device_ && device_ == Device()) {
        device_->Stop(voice_);
        device_->Stop(oneShot_);
    }
    voice_ = {};
    oneShot_ = {};
}

bool AudioSource::isPlaying() const {
    if (!device_ || device_ != Device()) return false;
    return device_->IsPlaying(voice_) || device_->IsPlaying(oneShot_);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip.Valid()) Play();
}

void AudioSource::Update() {
    if (!device_ || !voice_.Valid() || device_ != Device()) return;
    if (volume != appliedVolume_) device_->SetVolume(voice_, volume);
    if (pitch != appliedPitch_) device_->SetPitch(voice_, pitch);
    appliedVolume_ = volume;
    appliedPitch_ = pitch;
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
