#pragma once
// Measurements the audio tests listen with: level, a windowed FFT spectrum, the strongest frequency in a
// band and the spectral centroid of a stretch of samples.
#include <span>
#include <vector>

namespace audio_test {

float Peak(std::span<const float> samples);
double Rms(std::span<const float> samples);

// The samples from `startSeconds`, `lengthSeconds` long (cut at the end of the buffer).
std::span<const float> Window(std::span<const float> samples, int sampleRate, double startSeconds,
                              double lengthSeconds);

// Magnitude spectrum of a Hann-windowed stretch, zero-padded to at least `minSize` (a power of two).
// Bin k is k * sampleRate / size Hz, for k in 0 .. size/2.
struct Spectrum {
    std::vector<double> magnitude;
    double binHz = 0.0;

    // The frequency of the strongest bin between lo and hi Hz, refined between bins by fitting a parabola.
    double StrongestIn(double loHz, double hiHz) const;
    // The largest magnitude between lo and hi Hz.
    double PeakIn(double loHz, double hiHz) const;
    // The median magnitude between lo and hi Hz: the floor that partials stand out from.
    double MedianIn(double loHz, double hiHz) const;
    // Magnitude-weighted mean frequency.
    double Centroid() const;
    // Sum of squared magnitudes between lo and hi Hz.
    double EnergyIn(double loHz, double hiHz) const;
};
Spectrum Analyse(std::span<const float> samples, int sampleRate, int minSize = 1 << 16);

}  // namespace audio_test
