/*
 * Measures buffers of samples for the audio tests, by level and by frequency. Peak, Rms and Window
 * work on the samples directly. Analyse fades the ends of the buffer, pads it with zeros to a
 * power of two, transforms it and keeps the magnitudes, which the Spectrum methods then search or
 * sum over a band that Bins turns from Hz into indices. The magnitudes are not scaled by the
 * length, so levels compare fairly only between buffers of the same length.
 */
#include "audio_analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace audio_test {
namespace {

// Transforms in place by the radix-2 method, so the size must be a power of two.
void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Puts the elements in bit-reversed order, with j counting in reverse: for n = 8, i = 1, 2, 3
    // gives j = 4, 2, 6. Swapping only when i < j keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0, 0.0);
            for (size_t k = 0; k < len / 2; ++k) {
                std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

}  // namespace

float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

double Rms(std::span<const float> samples) {
    // Without this an empty buffer would divide zero by zero.
    if (samples.empty()) return 0.0;
    double sum = 0.0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / samples.size());
}

std::span<const float> Window(std::span<const float> samples, int sampleRate, double startSeconds,
                              double lengthSeconds) {
    size_t begin = std::min(samples.size(), static_cast<size_t>(std::max(0.0, startSeconds) * sampleRate));
    size_t length = std::min(samples.size() - begin, static_cast<size_t>(lengthSeconds * sampleRate));
    return samples.subspan(begin, length);
}

Spectrum Analyse(std::span<const float> samples, int sampleRate, int minSize) {
    size_t size = 1;
    while (size < samples.size() || size < static_cast<size_t>(minSize)) size <<= 1;
    std::vector<std::complex<double>> data(size);
    for (size_t i = 0; i < samples.size(); ++i) {
        // A Hann window, which lowers the leakage of a tone into distant bins. The max keeps a
        // single sample from dividing by zero.
        double hann =
            0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / std::max<size_t>(1, samples.size() - 1));
        data[i] = samples[i] * hann;
    }
    Fft(data);
    Spectrum spectrum;
    spectrum.binHz = static_cast<double>(sampleRate) / size;
    // For real input the upper half mirrors the lower, so the bins from 0 Hz to half the sample
    // rate are enough.
    spectrum.magnitude.resize(size / 2 + 1);
    for (size_t k = 0; k <= size / 2; ++k) spectrum.magnitude[k] = std::abs(data[k]);
    return spectrum;
}

namespace {

struct BinRange {
    size_t lo, hi;
};

// Both ends are rounded down, clamped and inclusive: with bins of 10 Hz, 95 to 205 Hz gives 9 to
// 20. The range holds at least one bin, provided the spectrum is not empty.
BinRange Bins(const Spectrum& s, double loHz, double hiHz) {
    size_t last = s.magnitude.size() - 1;
    size_t lo = std::min(last, static_cast<size_t>(std::max(0.0, loHz) / s.binHz));
    size_t hi = std::min(last, static_cast<size_t>(std::max(0.0, hiHz) / s.binHz));
    return {lo, std::max(lo, hi)};
}

}  // namespace

double Spectrum::StrongestIn(double loHz, double hiHz) const {
    BinRange r = Bins(*this, loHz, hiHz);
    size_t best = r.lo;
    for (size_t k = r.lo; k <= r.hi; ++k)
        if (magnitude[k] > magnitude[best]) best = k;
    double offset = 0.0;
    // Fits a parabola through the logarithms of the peak and its neighbours to place it between
    // bins: 1, 3, 2 gives an offset of 0.5 * (1 - 2) / -3, about 0.17 towards the higher side. A
    // peak at either end lacks a neighbour and stays on its bin, and 1e-30 keeps the logarithm of
    // zero finite.
    if (best > 0 && best + 1 < magnitude.size()) {
        double a = std::log(magnitude[best - 1] + 1e-30), b = std::log(magnitude[best] + 1e-30),
               c = std::log(magnitude[best + 1] + 1e-30);
        double denominator = a - 2.0 * b + c;
        if (denominator < 0.0) offset = 0.5 * (a - c) / denominator;
    }
    return (static_cast<double>(best) + offset) * binHz;
}

double Spectrum::PeakIn(double loHz, double hiHz) const {
    BinRange r = Bins(*this, loHz, hiHz);
    return *std::max_element(magnitude.begin() + r.lo, magnitude.begin() + r.hi + 1);
}

double Spectrum::MedianIn(double loHz, double hiHz) const {
    BinRange r = Bins(*this, loHz, hiHz);
    // A copy, because nth_element reorders what it works on. With an even count the upper of the
    // two middle values is returned.
    std::vector<double> band(magnitude.begin() + r.lo, magnitude.begin() + r.hi + 1);
    std::nth_element(band.begin(), band.begin() + band.size() / 2, band.end());
    return band[band.size() / 2];
}

double Spectrum::Centroid() const {
    double weighted = 0.0, total = 0.0;
    for (size_t k = 0; k < magnitude.size(); ++k) {
        weighted += magnitude[k] * k * binHz;
        total += magnitude[k];
    }
    // Silence has no centre and gives 0.
    return total > 0.0 ? weighted / total : 0.0;
}

double Spectrum::EnergyIn(double loHz, double hiHz) const {
    BinRange r = Bins(*this, loHz, hiHz);
    double sum = 0.0;
    for (size_t k = r.lo; k <= r.hi; ++k) sum += magnitude[k] * magnitude[k];
    return sum;
}

}  // namespace audio_test
