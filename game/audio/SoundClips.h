#pragma once
// SoundClips: the game's clips, synthesised and uploaded to the audio device for the sound controller:
// the effects in SoundsType order (0 to 7) and the seven piano notes. Types that never sound (background
// wind, the speed-up fire) get an invalid handle, which plays nothing.
//
// The synthesis is more work than the rest of the start-up, so it runs beside it: StartSoundSynthesis()
// begins it where the platform has threads (desktop and headless), on three worker threads that make a
// third of the clips each while the scene is built, and Upload waits for it. Without threads (the browser
// build) the samples are made by the first Upload, which the controller calls before its first sound rather
// than at start-up.
#include <future>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

struct SoundClips {
    std::vector<engine::ClipHandle> effects;  // index = SoundsType value, 0 to 7
    std::vector<engine::ClipHandle> piano;    // notes 1 to 7 at indices 0 to 6
};

// The samples being made; copies share them. An empty one (default) has nothing to upload.
class SoundSynthesis {
public:
    SoundSynthesis() = default;
    bool Pending() const { return samples_.valid(); }
    // True once a worker has made the samples, so that Upload would not wait; false while it works, and
    // always without threads, where Upload makes them.
    bool Ready() const;
    // Waits for the samples (or makes them, without threads) and uploads them in a fixed order; the
    // synthesis is then spent, and Pending() reads false.
    SoundClips Upload(engine::AudioDevice& device);

private:
    friend SoundSynthesis StartSoundSynthesis(bool silent);
    std::shared_future<std::vector<engine::AudioClip>> samples_;
};

// silent: the clips are silence of the synthesised clips' names and lengths, made by the first Upload
// without threads, for a device that only times its voices (AudioDevice::NeedsSamples false), where they
// play as the synthesised clips would.
SoundSynthesis StartSoundSynthesis(bool silent = false);
