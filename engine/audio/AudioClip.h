#pragma once
// AudioClip: a mono sound held in memory, float samples in [-1, 1] at a sample rate, with a name for logs
// and lookups. The game's sounds are synthesised at start-up into clips and uploaded once to a device.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    bool Empty() const { return samples.empty(); }
    double DurationSeconds() const;
};

// The clip as 16-bit PCM, the format every backend takes (the browser's OpenAL has no float format).
// Samples outside [-1, 1] are clamped; a NaN becomes silence.
std::vector<int16_t> ToPcm16(const AudioClip& clip);

}  // namespace engine
