// SynthKit, the building blocks of synthesised clips, measured with a spectrum: pitch, decay, band and shape.
#include "engine/audio/SynthKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "tests/engine/audio_analysis.h"

namespace {

using namespace engine;
using audio_test::Analyse;
using audio_test::Peak;
using audio_test::Rms;
using audio_test::Window;

// A buffer of `kRate` samples is one second long, so sample indices below are times multiplied by
// this rate.
constexpr int kRate = 44100;

// Checks the measuring tool before the tests below rely on it. Padding to 65536 samples puts bins
// about 0.67 Hz apart, and 1234.5 Hz falls near the middle between bins 1834 and 1835, so the
// refinement between bins is exercised.
TEST(AudioAnalysis, FindsAPureToneBetweenBins) {
    std::vector<float> tone(22050);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * 1234.5 * i / 44100.0));
    auto spectrum = Analyse(tone, 44100);
    EXPECT_NEAR(spectrum.StrongestIn(100.0, 5000.0), 1234.5, 0.5);
    // The RMS of a sine is its amplitude over the square root of two, here about 0.354.
    EXPECT_NEAR(Rms(tone), 0.5 / std::sqrt(2.0), 1e-3);
}

TEST(SynthKit, PartialsSoundAtTheirFrequencyAndDecayAtTheirRate) {
    std::vector<float> out(kRate, 0.0f);
    const synth::Partial partials[] = {{660.0, 0.5, 0.25}};
    synth::AddPartials(out, kRate, 0.1, partials);
    // Sample 2205 lies at 0.05 seconds, before the partial's start at 0.1.
    EXPECT_EQ(out[kRate / 20], 0.0f) << "sounded before its start";
    EXPECT_NEAR(Analyse(Window(out, kRate, 0.15, 0.2), kRate).StrongestIn(100.0, 5000.0), 660.0, 1.0);
    // A time constant of 0.25 s: the level falls by e over a quarter of a second.
    const double early = Rms(Window(out, kRate, 0.2, 0.05));
    // Starts 0.25 seconds after the early window, exactly one time constant, so the ratio is e,
    // about 2.72, wherever the first window lies in the decay.
    const double late = Rms(Window(out, kRate, 0.45, 0.05));
    EXPECT_NEAR(early / late, std::exp(1.0), 0.1);
}

TEST(SynthKit, AGlideMovesFromItsStartToItsEndPitch) {
    std::vector<float> out(kRate, 0.0f);
    synth::Glide glide;
    glide.fromHz = 880.0;
    glide.toHz = 440.0;
    glide.glideSeconds = 0.2;
    glide.decaySeconds = 2.0;
    synth::AddGlide(out, kRate, glide);
    // The window opens after the 0.2 second glide is over, and the slow decay of 2 seconds leaves
    // the held end pitch loud enough to measure.
    EXPECT_NEAR(Analyse(Window(out, kRate, 0.5, 0.3), kRate).StrongestIn(100.0, 5000.0), 440.0, 2.0);
    // This covers only the first quarter of the glide, so the pitch is still well above the end
    // pitch of 440 Hz.
    EXPECT_GT(Analyse(Window(out, kRate, 0.0, 0.05), kRate).StrongestIn(100.0, 5000.0), 700.0);
}

TEST(SynthKit, NoiseIsBandLimitedAndTheSameForTheSameSeed) {
    auto burst = [](uint32_t seed) {
        std::vector<float> out(kRate / 4, 0.0f);
        synth::NoiseBurst noise;
        noise.lengthSeconds = 0.2;
        noise.decaySeconds = 1.0;
        // Equal cutoffs keep the filter still, so one limit fits the whole burst.
        noise.fromCutoffHz = noise.toCutoffHz = 1000.0;
        noise.seed = seed;
        synth::AddNoiseBurst(out, kRate, noise);
        return out;
    };
    const std::vector<float> a = burst(5), b = burst(5), c = burst(6);
    // Compared exactly, sample by sample: the same seed must give the same clip, not merely a
    // similar one.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    auto spectrum = Analyse(Window(a, kRate, 0.02, 0.15), kRate);
    // The limit is an octave above the 1000 Hz cutoff, because a low-pass falls off gradually.
    EXPECT_LT(spectrum.StrongestIn(20.0, 20000.0), 2000.0) << "the low-pass let the highs through";
    // The buffer runs to 0.25 seconds, so the sample at the burst's end, 0.2 seconds, is inside
    // it.
    EXPECT_LT(std::abs(a[static_cast<size_t>(0.2 * kRate)]), 1e-4f) << "the burst did not fade by its end";
}

TEST(SynthKit, FadeOutEndsAtZeroAndNormalizeSetsThePeak) {
    std::vector<float> out(1000, 0.25f);
    synth::FadeOut(out, kRate, 0.005);
    // The fade covers only about the last 220 of the 1000 samples, so the first must be untouched.
    // It also keeps the peak at 0.25, which the normalising below scales by 3.2.
    EXPECT_EQ(out.front(), 0.25f);
    EXPECT_LT(std::abs(out.back()), 1e-4f);
    synth::NormalizePeak(out, 0.8f);
    EXPECT_FLOAT_EQ(Peak(out), 0.8f);
    // A silent clip has a peak of zero, which no gain can raise to 0.8. It has to stay silent and
    // not turn into infinities or NaN.
    std::vector<float> silent(100, 0.0f);
    synth::NormalizePeak(silent, 0.8f);
    EXPECT_EQ(Peak(silent), 0.0f);
}

}  // namespace
