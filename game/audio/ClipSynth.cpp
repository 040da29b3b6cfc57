#include "game/audio/ClipSynth.h"

#include "engine/audio/SynthKit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

namespace ClipSynth {
namespace {

using engine::AudioClip;

using engine::synth::AddGlide;
using engine::synth::AddNoiseBurst;
using engine::synth::AddPartials;
using engine::synth::Partial;

constexpr double kC5 = 523.251;

void Finish(AudioClip& clip, double fadeSeconds, float peak) {
    engine::synth::FadeOut(clip.samples, clip.sampleRate, fadeSeconds);
    engine::synth::NormalizePeak(clip.samples, peak);
}

// One struck string: partials n * f0 * sqrt(1 + B n^2) (normalised so partial 1 is exactly f0), each made
// of a fast-decaying and a slow-decaying component a cent apart, like the two or three strings of a piano
// note that start in phase and then drift. `sustain` scales every decay time.
struct Strike {
    double frequency;
    double startSeconds = 0.0;
    double gain = 1.0;
    double sustain = 1.0;
    double knock = 0.3;  // level of the hammer knock
    uint32_t seed = 7;
};

void AddStrike(std::span<float> out, int sampleRate, const Strike& s) {
    // Levels of partials 1..12 for a hammer striking near one eighth of the string.
    static constexpr double kLevels[] = {1.0,  0.62, 0.45,  0.24, 0.18,  0.11,
                                         0.07, 0.05, 0.035, 0.02, 0.014, 0.01};
    constexpr double kStiffness = 0.0007;  // inharmonicity B
    // Higher notes ring shorter, as on a real piano.
    double registerScale = std::sqrt(kC5 / s.frequency);
    double stretchOne = std::sqrt(1.0 + kStiffness);
    Partial partials[24];
    for (int n = 1; n <= 12; ++n) {
        double frequency = n * s.frequency * std::sqrt(1.0 + kStiffness * n * n) / stretchOne;
        double level = frequency < 0.45 * sampleRate ? s.gain * kLevels[n - 1] : 0.0;
        double slow = s.sustain * registerScale * 0.95 / (1.0 + 0.45 * (n - 1));
        partials[2 * n - 2] = {frequency * (1.0 - 0.00035), 0.58 * level, 0.18 * slow};
        partials[2 * n - 1] = {frequency * (1.0 + 0.00035), 0.42 * level, slow};
    }
    AddPartials(out, sampleRate, s.startSeconds, partials);
    // The hammer's felt hitting the string: a few milliseconds of band-limited noise.
    AddNoiseBurst(out, sampleRate,
                  {.amplitude = s.gain * s.knock,
                   .attackSeconds = 0.0004,
                   .decaySeconds = 0.004,
                   .lengthSeconds = 0.03,
                   .startSeconds = s.startSeconds,
                   .fromCutoffHz = 7000.0,
                   .toCutoffHz = 1500.0,
                   .highPassHz = 400.0,
                   .seed = s.seed});
}

}  // namespace

double PianoNoteFrequency(int degree) {
    static constexpr int kSemitones[kPianoNoteCount] = {0, 2, 4, 5, 7, 9, 11};
    if (degree < 1 || degree > kPianoNoteCount) return 0.0;
    return kC5 * std::pow(2.0, kSemitones[degree - 1] / 12.0);
}

AudioClip Silence(const char* name, double seconds, int sampleRate) {
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = std::clamp(sampleRate, 8000, 192000);
    clip.samples.assign(static_cast<size_t>(seconds * clip.sampleRate), 0.0f);
    return clip;
}

AudioClip PianoNote(int degree, int sampleRate) {
    char name[16];
    std::snprintf(name, sizeof name, "piano_%02d", degree);
    double frequency = PianoNoteFrequency(degree);
    if (frequency == 0.0) return Silence(name, 0.0, sampleRate);
    AudioClip clip = Silence(name, kPianoNoteSeconds, sampleRate);
    AddStrike(clip.samples, clip.sampleRate,
              {.frequency = frequency, .seed = 11u + static_cast<uint32_t>(degree)});
    Finish(clip, 0.3, 0.7f);
    return clip;
}

AudioClip Bounce(int sampleRate) {
    AudioClip clip = Silence("bounce", kBounceSeconds, sampleRate);
    // A soft, woody "tok" that drops in pitch: it sounds on every bounce, under the piano notes.
    AddGlide(clip.samples, clip.sampleRate,
             {.fromHz = 360.0,
              .toHz = 170.0,
              .glideSeconds = 0.06,
              .attackSeconds = 0.003,
              .decaySeconds = 0.045,
              .harmonicWeights = {1.0, 0.12, 0.0}});
    AddNoiseBurst(clip.samples, clip.sampleRate,
                  {.amplitude = 0.25,
                   .decaySeconds = 0.006,
                   .lengthSeconds = 0.03,
                   .fromCutoffHz = 2500.0,
                   .toCutoffHz = 800.0,
                   .seed = 3});
    Finish(clip, 0.04, 0.5f);
    return clip;
}

AudioClip Pass(int sampleRate) {
    AudioClip clip = Silence("pass", kPassSeconds, sampleRate);
    // A wooden bar's "plink" (partials 1 : 2.76 : 5.40 of a free bar) over a short airy whoosh. The game
    // pitches it up ring by ring, so it is tonal and bright enough to carry a rising series.
    constexpr double kBase = 659.26;  // E5
    const Partial bar[] = {{kBase, 1.0, 0.16}, {kBase * 2.756, 0.35, 0.05}, {kBase * 5.404, 0.12, 0.02}};
    AddPartials(clip.samples, clip.sampleRate, 0.004, bar);
    AddNoiseBurst(clip.samples, clip.sampleRate,
                  {.amplitude = 0.5,
                   .attackSeconds = 0.03,
                   .decaySeconds = 0.04,
                   .lengthSeconds = 0.16,
                   .fromCutoffHz = 1500.0,
                   .toCutoffHz = 6000.0,
                   .highPassHz = 900.0,
                   .seed = 5});
    Finish(clip, 0.08, 0.5f);
    return clip;
}

AudioClip Crush(int sampleRate) {
    AudioClip clip = Silence("crush", kCrushSeconds, sampleRate);
    const int rate = clip.sampleRate;
    // A low boom, a burst of debris noise that darkens as it settles, and glassy shards flying off.
    AddGlide(clip.samples, rate,
             {.fromHz = 120.0,
              .toHz = 45.0,
              .glideSeconds = 0.25,
              .attackSeconds = 0.004,
              .decaySeconds = 0.16,
              .harmonicWeights = {1.0, 0.2, 0.05}});
    AddNoiseBurst(clip.samples, rate,
                  {.amplitude = 1.4,
                   .attackSeconds = 0.002,
                   .decaySeconds = 0.11,
                   .lengthSeconds = 0.6,
                   .fromCutoffHz = 8000.0,
                   .toCutoffHz = 400.0,
                   .seed = 17});
    engine::synth::Noise random(23);
    for (int shard = 0; shard < 10; ++shard) {
        double start = 0.01 + random.Range(0.0, 0.28);
        double frequency = random.Range(2200.0, 5200.0);
        double level = 0.35 * std::exp(-start / 0.15);
        const Partial pieces[] = {{frequency, level, 0.018}, {frequency * 1.53, 0.5 * level, 0.01}};
        AddPartials(clip.samples, rate, start, pieces);
    }
    Finish(clip, 0.12, 0.8f);
    return clip;
}

AudioClip Death(int sampleRate) {
    AudioClip clip = Silence("death", kDeathSeconds, sampleRate);
    // A soft thud and a hollow tone that sinks two octaves with a slow wobble.
    AddGlide(clip.samples, clip.sampleRate,
             {.fromHz = 85.0,
              .toHz = 60.0,
              .glideSeconds = 0.08,
              .amplitude = 0.7,
              .attackSeconds = 0.003,
              .decaySeconds = 0.06});
    AddGlide(clip.samples, clip.sampleRate,
             {.fromHz = 392.0,
              .toHz = 98.0,
              .glideSeconds = 0.8,
              .amplitude = 0.8,
              .attackSeconds = 0.012,
              .decaySeconds = 0.4,
              .vibratoHz = 6.0,
              .vibratoDepth = 0.015,
              .harmonicWeights = {1.0, 0.11, 0.04}});
    Finish(clip, 0.15, 0.7f);
    return clip;
}

AudioClip Win(int sampleRate) {
    AudioClip clip = Silence("win", kWinSeconds, sampleRate);
    const int rate = clip.sampleRate;
    // A rising arpeggio C5 E5 G5 C6, each note a little louder, then a bright C major chord that rings out.
    constexpr double kNotes[] = {523.251, 659.255, 783.991, 1046.502};
    for (int i = 0; i < 4; ++i) {
        AddStrike(clip.samples, rate,
                  {.frequency = kNotes[i],
                   .startSeconds = 0.1 * i,
                   .gain = 0.7 + 0.1 * i,
                   .sustain = 0.35,
                   .knock = 0.2,
                   .seed = 31u + i});
    }
    constexpr double kChord[] = {1046.502, 1318.510, 1567.982};
    for (int i = 0; i < 3; ++i) {
        AddStrike(clip.samples, rate,
                  {.frequency = kChord[i],
                   .startSeconds = 0.42,
                   .gain = i == 0 ? 0.9 : 0.5,
                   .sustain = 1.1,
                   .knock = 0.15,
                   .seed = 41u + i});
    }
    Finish(clip, 0.3, 0.7f);
    return clip;
}

AudioClip ButtonClick(int sampleRate) {
    AudioClip clip = Silence("button", kButtonSeconds, sampleRate);
    // A short, dry tick: two bright partials and a breath of noise.
    const Partial tick[] = {{1800.0, 1.0, 0.008}, {3700.0, 0.4, 0.004}};
    AddPartials(clip.samples, clip.sampleRate, 0.0, tick);
    AddNoiseBurst(clip.samples, clip.sampleRate,
                  {.amplitude = 0.4,
                   .attackSeconds = 0.0003,
                   .decaySeconds = 0.002,
                   .lengthSeconds = 0.01,
                   .fromCutoffHz = 9000.0,
                   .toCutoffHz = 4000.0,
                   .highPassHz = 1500.0,
                   .seed = 13});
    Finish(clip, 0.015, 0.4f);
    return clip;
}

std::vector<AudioClip> AllClips(int sampleRate) {
    std::vector<AudioClip> clips;
    clips.reserve(kPianoNoteCount + 6);
    for (int degree = 1; degree <= kPianoNoteCount; ++degree) clips.push_back(PianoNote(degree, sampleRate));
    clips.push_back(Bounce(sampleRate));
    clips.push_back(Pass(sampleRate));
    clips.push_back(Crush(sampleRate));
    clips.push_back(Death(sampleRate));
    clips.push_back(Win(sampleRate));
    clips.push_back(ButtonClick(sampleRate));
    return clips;
}

}  // namespace ClipSynth
