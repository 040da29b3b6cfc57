#include "engine/audio/SynthKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine::synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Below this a layer is inaudible next to the rest of the clip (about -100 dB).
constexpr double kSilence = 1e-5;

size_t StartIndex(std::span<float> out, int sampleRate, double startSeconds) {
    double index = std::max(0.0, startSeconds) * sampleRate;
    return std::min(out.size(), static_cast<size_t>(index));
}

// Attack ramp: a raised cosine from 0 to 1 over `attack` seconds.
double AttackGain(double t, double attack) {
    if (t >= attack) return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
}

// One-pole low-pass coefficient for a cutoff in Hz.
double LowPassCoefficient(double cutoffHz, int sampleRate) {
    double c = 1.0 - std::exp(-kTwoPi * cutoffHz / sampleRate);
    return std::clamp(c, 0.0, 1.0);
}

}  // namespace

void AddPartials(std::span<float> out, int sampleRate, double startSeconds,
                 std::span<const Partial> partials) {
    // Phasor k: z = amplitude * e^(i phase); w turns it by one sample's phase and shrinks it by one sample's
    // decay. Phasors go in groups of eight, longest-ringing first, and each group stops when its last member
    // has faded; unplayable partials and the padding of the last group have amplitude 0.
    struct Phasor {
        double zr = 0.0, zi = 0.0, wr = 0.0, wi = 0.0;
        size_t end = 0;
    };
    constexpr size_t kLanes = 8;
    const size_t begin = StartIndex(out, sampleRate, startSeconds);
    std::vector<Phasor> phasors((partials.size() + kLanes - 1) / kLanes * kLanes);
    for (size_t k = 0; k < partials.size(); ++k) {
        const Partial& p = partials[k];
        if (p.frequency <= 0.0 || p.frequency >= 0.5 * sampleRate || p.amplitude <= kSilence) continue;
        double shrink = std::exp(-1.0 / (p.decaySeconds * sampleRate));
        double step = kTwoPi * p.frequency / sampleRate;
        double audibleSamples = p.decaySeconds * std::log(p.amplitude / kSilence) * sampleRate;
        phasors[k] = {p.amplitude, 0.0, shrink * std::cos(step), shrink * std::sin(step),
                      std::min(out.size(), begin + static_cast<size_t>(audibleSamples))};
    }
    std::sort(phasors.begin(), phasors.end(), [](const Phasor& a, const Phasor& b) { return a.end > b.end; });
    for (size_t k = 0; k < phasors.size(); k += kLanes) {
        // Local arrays the compiler keeps in registers: the eight multiplies of a sample overlap.
        double r[kLanes], m[kLanes], c[kLanes], s[kLanes];
        for (size_t j = 0; j < kLanes; ++j) {
            r[j] = phasors[k + j].zr, m[j] = phasors[k + j].zi;
            c[j] = phasors[k + j].wr, s[j] = phasors[k + j].wi;
        }
        for (size_t i = begin; i < phasors[k].end; ++i) {
            double sum = 0.0;
            for (size_t j = 0; j < kLanes; ++j) sum += m[j];
            out[i] += static_cast<float>(sum);
            for (size_t j = 0; j < kLanes; ++j) {
                double next = r[j] * c[j] - m[j] * s[j];
                m[j] = r[j] * s[j] + m[j] * c[j];
                r[j] = next;
            }
        }
    }
}

void AddGlide(std::span<float> out, int sampleRate, const Glide& g) {
    const size_t begin = StartIndex(out, sampleRate, g.startSeconds);
    const double dt = 1.0 / sampleRate;
    // A phasor again, with the frequency (glide and vibrato) updated every 16 samples, a third of a
    // millisecond: far too fine to hear as steps. Odd harmonics come from sin(phase) by the multiple-angle
    // identities. The phasor is renormalised at each update so rounding never changes its level.
    constexpr size_t kBlock = 16;
    const double glideSamples = std::max(1.0, g.glideSeconds * sampleRate);
    const double decayFactor = std::exp(-dt / g.decaySeconds);
    double zr = 1.0, zi = 0.0, wr = 1.0, wi = 0.0, decay = g.amplitude, frequency = g.fromHz;
    for (size_t i = begin; i < out.size(); ++i) {
        const size_t n = i - begin;
        const double t = static_cast<double>(n) * dt;
        if (n % kBlock == 0) {
            double progress = std::min(1.0, static_cast<double>(n) / glideSamples);
            frequency = g.fromHz * std::pow(g.toHz / g.fromHz, progress);
            if (g.vibratoHz > 0.0) frequency *= 1.0 + g.vibratoDepth * std::sin(kTwoPi * g.vibratoHz * t);
            double step = kTwoPi * frequency * dt;
            wr = std::cos(step), wi = std::sin(step);
            double length = std::hypot(zr, zi);
            zr /= length, zi /= length;
        }
        const double envelope = AttackGain(t, g.attackSeconds) * decay;
        if (t > g.attackSeconds && envelope < kSilence) break;
        const double s = zi, s2 = s * s;
        double value = g.harmonicWeights[0] * s;
        if (3.0 * frequency < 0.5 * sampleRate) value += g.harmonicWeights[1] * s * (3.0 - 4.0 * s2);
        if (5.0 * frequency < 0.5 * sampleRate)
            value += g.harmonicWeights[2] * s * (16.0 * s2 * s2 - 20.0 * s2 + 5.0);
        out[i] += static_cast<float>(envelope * value);
        const double next = zr * wr - zi * wi;
        zi = zr * wi + zi * wr;
        zr = next;
        decay *= decayFactor;
    }
}

void AddNoiseBurst(std::span<float> out, int sampleRate, const NoiseBurst& b) {
    const size_t begin = StartIndex(out, sampleRate, b.startSeconds);
    const size_t length = static_cast<size_t>(b.lengthSeconds * sampleRate);
    const size_t end = std::min(out.size(), begin + length);
    const double dt = 1.0 / sampleRate;
    // The cutoff moves in steps of 32 samples: fine enough to hear as a sweep, and one exp() per step.
    constexpr size_t kStep = 32;
    const double sweepFactor =
        std::pow(b.toCutoffHz / b.fromCutoffHz, static_cast<double>(kStep) / std::max<size_t>(1, length));
    const double decayFactor = std::exp(-dt / b.decaySeconds);
    const double highCoefficient = b.highPassHz > 0.0 ? LowPassCoefficient(b.highPassHz, sampleRate) : 0.0;
    const double tailSamples = std::max(1.0, std::min(0.005 * sampleRate, 0.25 * length));
    Noise noise(b.seed);
    double cutoff = b.fromCutoffHz, lowCoefficient = 0.0, low = 0.0, high = 0.0, decay = b.amplitude;
    for (size_t i = begin; i < end; ++i) {
        if ((i - begin) % kStep == 0) {
            lowCoefficient = LowPassCoefficient(cutoff, sampleRate);
            cutoff *= sweepFactor;
        }
        low += lowCoefficient * (noise.Next() - low);
        high += highCoefficient * (low - high);
        double band = b.highPassHz > 0.0 ? low - high : low;
        double t = static_cast<double>(i - begin) * dt;
        double tail =
            std::min(1.0, static_cast<double>(end - i) / tailSamples);  // fades out, no cut-off click
        out[i] += static_cast<float>(AttackGain(t, b.attackSeconds) * decay * tail * band);
        decay *= decayFactor;
    }
}

float Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ * (2.0 / 4294967296.0) - 1.0);
}

void FadeOut(std::span<float> out, int sampleRate, double seconds) {
    size_t length = std::min(out.size(), static_cast<size_t>(seconds * sampleRate));
    size_t first = out.size() - length;
    for (size_t i = 0; i < length; ++i) {
        double x = static_cast<double>(i + 1) / length;  // reaches exactly 0 on the last sample
        out[first + i] *= static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * x));
    }
}

void NormalizePeak(std::span<float> out, float peak) {
    float largest = 0.0f;
    for (float s : out) largest = std::max(largest, std::abs(s));
    if (largest <= 0.0f) return;
    float gain = peak / largest;
    for (float& s : out) s *= gain;
}

}  // namespace engine::synth
