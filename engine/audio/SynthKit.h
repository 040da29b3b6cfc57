#pragma once
// SynthKit: the small building blocks the clip recipes are made of. Each one adds (mixes) into a sample
// buffer, so a recipe is a list of layers. Everything is deterministic: noise comes from a seeded
// generator, so a clip is the same on every start.
#include <cstdint>
#include <span>

namespace engine::synth {

// A sinusoid that decays exponentially with time constant `decaySeconds`, starting at phase 0 (silent first
// sample, so no click).
struct Partial {
    double frequency = 440.0;
    double amplitude = 1.0;
    double decaySeconds = 1.0;
};
// Adds the partials, all starting at `startSeconds`. Each is a complex phasor turned and shrunk by one
// multiply per sample, eight at a time so the multiplies overlap: no sin() per sample, and a piano note's
// two dozen partials take about a millisecond. Rendering stops once every partial is inaudible.
void AddPartials(std::span<float> out, int sampleRate, double startSeconds,
                 std::span<const Partial> partials);

// A tone whose frequency glides exponentially from `fromHz` to `toHz` over `glideSeconds` and then holds,
// with odd harmonics 1, 3, 5 weighted by `harmonicWeights`, under an attack ramp and exponential decay.
struct Glide {
    double fromHz = 440.0;
    double toHz = 220.0;
    double glideSeconds = 0.1;
    double amplitude = 1.0;
    double attackSeconds = 0.002;
    double decaySeconds = 0.1;
    double startSeconds = 0.0;
    double vibratoHz = 0.0;     // 0: none
    double vibratoDepth = 0.0;  // fraction of the frequency
    double harmonicWeights[3] = {1.0, 0.0, 0.0};
};
void AddGlide(std::span<float> out, int sampleRate, const Glide& glide);

// White noise through a low-pass whose cutoff moves exponentially from `fromCutoffHz` to `toCutoffHz`,
// minus a low-pass at `highPassHz` (so it is a band), under an attack ramp and exponential decay; the last
// few milliseconds of `lengthSeconds` fade to zero.
struct NoiseBurst {
    double amplitude = 1.0;
    double attackSeconds = 0.0005;
    double decaySeconds = 0.01;
    double lengthSeconds = 0.05;
    double startSeconds = 0.0;
    double fromCutoffHz = 6000.0;
    double toCutoffHz = 6000.0;
    double highPassHz = 0.0;  // 0: no high-pass
    uint32_t seed = 1;
};
void AddNoiseBurst(std::span<float> out, int sampleRate, const NoiseBurst& burst);

// A small deterministic generator (xorshift): uniform floats in [-1, 1).
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float Next();
    // Uniform in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * (0.5 * (Next() + 1.0)); }

private:
    uint32_t state_;
};

// Fades the last `seconds` of the buffer to zero with a raised cosine, so a clip never ends in a click.
void FadeOut(std::span<float> out, int sampleRate, double seconds);
// Scales the buffer so its largest magnitude is `peak` (a silent buffer is left alone).
void NormalizePeak(std::span<float> out, float peak);

}  // namespace engine::synth
