#pragma once
// SoundClips: the game's clips, synthesised and uploaded to the audio device when the sound controller
// comes up: the effects in SoundsType order (0 to 7) and the seven piano notes. Types that never sound
// (background wind, the speed-up fire) get an invalid handle, which plays nothing.
#include <vector>

#include "engine/audio/AudioDevice.h"

struct SoundClips {
    std::vector<engine::ClipHandle> effects;  // index = SoundsType value, 0 to 7
    std::vector<engine::ClipHandle> piano;    // notes 1 to 7 at indices 0 to 6
};

SoundClips UploadSoundClips(engine::AudioDevice& device);
