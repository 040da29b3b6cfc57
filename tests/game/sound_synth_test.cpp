// The game's synthesised sounds, checked by listening with a spectrum: levels, lengths, pitch, timbre and
// shape.
#include "game/audio/ClipSynth.h"
#include "tests/engine/audio_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>

namespace {

using namespace engine;
using audio_test::Analyse;
using audio_test::Peak;
using audio_test::Rms;
using audio_test::Window;

// Renders clips in memory, with no audio device, and checks them as plain sample arrays. Loudness
// and peaks come straight from the samples; pitch, overtones and noise come from the spectrum of a
// clip or of a stretch cut out by start and length in seconds. The general rules run over the full
// set of clips at both of these rates, piano notes are tested for each degree and rate, and the
// effects have further checks at a single rate. Limits on the sound are ranges, so a clip can be
// retuned within them without touching the tests.
constexpr int kRates[] = {44100, 22050};

// C5 major in equal temperament, from A4 = 440 Hz.
constexpr double kScaleHz[] = {523.251, 587.330, 659.255, 698.456, 783.991, 880.000, 987.767};

// Takes a ratio of amplitudes, not of energies, hence the factor 20: a ratio of 10 is 20 dB and a
// half is about -6 dB.
double Db(double ratio) {
    return 20.0 * std::log10(ratio);
}

struct Expected {
    double minSeconds, maxSeconds;
};

// Keyed by clip name. The size of the table is also the number of clips expected from AllClips, so
// a new clip needs a row here.
const std::map<std::string, Expected>& ExpectedLengths() {
    static const std::map<std::string, Expected> lengths = {
        {"piano_01", {1.0, 2.5}}, {"piano_02", {1.0, 2.5}}, {"piano_03", {1.0, 2.5}},
        {"piano_04", {1.0, 2.5}}, {"piano_05", {1.0, 2.5}}, {"piano_06", {1.0, 2.5}},
        {"piano_07", {1.0, 2.5}}, {"bounce", {0.05, 0.3}},  {"pass", {0.15, 0.6}},
        {"crush", {0.3, 1.0}},    {"death", {0.5, 1.2}},    {"win", {0.8, 2.0}},
        {"button", {0.02, 0.1}},
    };
    return lengths;
}

TEST(ClipSynth, EveryClipIsAudibleUnclippedClickFreeAndRepeatable) {
    for (int rate : kRates) {
        std::vector<AudioClip> clips = ClipSynth::AllClips(rate);
        // A second rendering, compared sample for sample below: any noise in a clip has to come
        // out the same each time.
        std::vector<AudioClip> again = ClipSynth::AllClips(rate);
        ASSERT_EQ(clips.size(), ExpectedLengths().size());
        for (size_t c = 0; c < clips.size(); ++c) {
            const AudioClip& clip = clips[c];
            SCOPED_TRACE(clip.name + " at " + std::to_string(rate) + " Hz");
            auto expected = ExpectedLengths().find(clip.name);
            ASSERT_NE(expected, ExpectedLengths().end()) << "unexpected clip name";
            EXPECT_EQ(clip.sampleRate, rate);
            EXPECT_GE(clip.DurationSeconds(), expected->second.minSeconds);
            EXPECT_LE(clip.DurationSeconds(), expected->second.maxSeconds);

            bool finite = true;
            // The mean of the samples should be near zero; a constant offset would use up headroom
            // without being heard.
            double sum = 0.0;
            for (float s : clip.samples) {
                finite = finite && std::isfinite(s);
                sum += s;
            }
            EXPECT_TRUE(finite);
            EXPECT_GT(Rms(clip.samples), 0.02) << "too quiet";
            EXPECT_GE(Peak(clip.samples), 0.3f);
            EXPECT_LE(Peak(clip.samples), 0.9f) << "no headroom left for mixing";
            EXPECT_LT(std::abs(sum / clip.samples.size()), 0.01) << "DC offset";
            // The first and last samples must be almost zero, since a jump from or to silence is
            // heard as a click.
            EXPECT_LT(std::abs(clip.samples.front()), 1e-3f) << "starts with a click";
            EXPECT_LT(std::abs(clip.samples.back()), 1e-3f) << "ends with a click";
            EXPECT_TRUE(clip.samples == again[c].samples) << "not the same on every start";
        }
    }
}

// Degrees run from 1 to 7, so 0 and 8 are the nearest values outside. A rate of 0 is raised to
// 8000 and still gives a sounding note, and 1000000 is lowered to 192000.
TEST(ClipSynth, PianoNoteOutsideTheScaleIsEmptyAndRatesAreClamped) {
    EXPECT_TRUE(ClipSynth::PianoNote(0).Empty());
    EXPECT_TRUE(ClipSynth::PianoNote(8).Empty());
    EXPECT_EQ(ClipSynth::PianoNoteFrequency(-1), 0.0);
    AudioClip low = ClipSynth::PianoNote(1, 0);
    EXPECT_EQ(low.sampleRate, 8000);
    EXPECT_FALSE(low.Empty());
    EXPECT_EQ(ClipSynth::Bounce(1000000).sampleRate, 192000);
}

// The parameter is a pair of scale degree and sample rate. Degrees start at 1, so the tests look
// up kScaleHz with Degree() - 1.
class PianoNote : public testing::TestWithParam<std::tuple<int, int>> {
protected:
    int Degree() const { return std::get<0>(GetParam()); }
    int Rate() const { return std::get<1>(GetParam()); }
};

TEST_P(PianoNote, SoundsItsScaleDegreeWithinOnePercent) {
    AudioClip note = ClipSynth::PianoNote(Degree(), Rate());
    EXPECT_EQ(note.name, "piano_0" + std::to_string(Degree()));
    double expected = kScaleHz[Degree() - 1];
    EXPECT_NEAR(ClipSynth::PianoNoteFrequency(Degree()), expected, 0.01);

    // The stretch starts 0.02 s in, past the hammer's knock, and is long enough to separate
    // frequencies a few hertz apart.
    auto spectrum = Analyse(Window(note.samples, note.sampleRate, 0.02, 0.6), note.sampleRate);
    // The strongest component anywhere is the fundamental: no octave error, no louder overtone.
    double strongest = spectrum.StrongestIn(50.0, 0.5 * note.sampleRate);
    EXPECT_NEAR(strongest, expected, 0.01 * expected);
}

TEST_P(PianoNote, HasSlightlyStretchedHarmonicsAboveTheFloor) {
    AudioClip note = ClipSynth::PianoNote(Degree(), Rate());
    auto spectrum = Analyse(Window(note.samples, note.sampleRate, 0.02, 0.6), note.sampleRate);
    // The fundamental is measured within 5% of its nominal pitch, and the overtones are then
    // judged against the measured value, so a small tuning error does not look like stretch.
    double f1 = spectrum.StrongestIn(0.95 * kScaleHz[Degree() - 1], 1.05 * kScaleHz[Degree() - 1]);
    double level1 = spectrum.PeakIn(f1 - 5.0, f1 + 5.0);
    double floor = spectrum.MedianIn(1.2 * f1, 1.8 * f1);  // between partials 1 and 2
    for (int n = 2; n <= 5; ++n) {
        SCOPED_TRACE("partial " + std::to_string(n));
        // The search reaches further up than down because stiffness raises overtones. For a
        // fundamental of 523.25 Hz, partial 4 is sought from about 2030 to 2198 Hz, around an
        // exact multiple of 2093 Hz.
        double fn = spectrum.StrongestIn(0.97 * n * f1, 1.05 * n * f1);
        double level = spectrum.PeakIn(fn - 5.0, fn + 5.0);
        EXPECT_GT(Db(level / level1), -30.0) << "overtone missing: a bare sine";
        EXPECT_LT(Db(level / level1), 0.0) << "overtone louder than the fundamental";
        EXPECT_GT(Db(level / floor), 40.0) << "overtone lost in noise";
        // 1 means an exact multiple of the fundamental. The stretch grows with the partial number,
        // so a minimum is asked only from the fourth on, where 1.001 is about 2 Hz at 2093 Hz.
        double stretch = fn / (n * f1);
        if (n >= 4) {
            EXPECT_GT(stretch, 1.001) << "no string stiffness: sounds like an organ";
        }
        EXPECT_LT(stretch, 1.02) << "so stretched it sounds like a bell";
    }
}

TEST_P(PianoNote, DecaysSteadilyAfterTheStrike) {
    AudioClip note = ClipSynth::PianoNote(Degree(), Rate());
    double first = Rms(Window(note.samples, note.sampleRate, 0.05, 0.1));
    double previous = first;
    // Windows of 0.1 s follow each other without a gap, and each must be quieter than the one
    // before. The last level must then lie between 2% and 25% of the first.
    for (double t = 0.15; t + 0.1 <= 1.25; t += 0.1) {
        double level = Rms(Window(note.samples, note.sampleRate, t, 0.1));
        EXPECT_LT(level, previous) << "level rises at " << t << " s";
        previous = level;
    }
    EXPECT_LT(previous, 0.25 * first) << "hardly decays: sounds held, not struck";
    EXPECT_GT(previous, 0.02 * first) << "dies at once: sounds plucked, not a piano";
}

// Range leaves out its end, so this gives degrees 1 to 7 at two rates: 14 runs of each
// parameterised test.
INSTANTIATE_TEST_SUITE_P(ScaleDegrees, PianoNote,
                         testing::Combine(testing::Range(1, 8), testing::ValuesIn(kRates)),
                         [](const auto& info) {
                             // Gives names such as degree3_22050Hz; GoogleTest accepts only
                             // letters, digits and underscores here.
                             return "degree" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::to_string(std::get<1>(info.param)) + "Hz";
                         });

TEST(ClipSynth, PianoNotesStartWithABrightHammerKnock) {
    // Above the twelfth partial only the hammer's knock has energy; at 44.1 kHz there is room for that band
    // under every note.
    constexpr double kTop = 22050.0;
    for (int degree = 1; degree <= 7; ++degree) {
        SCOPED_TRACE("degree " + std::to_string(degree));
        AudioClip note = ClipSynth::PianoNote(degree, 44100);
        // For the highest note this is about 12841 Hz, which a rate of 22050 could not hold, as
        // its spectrum ends at 11025 Hz.
        double above = 13.0 * kScaleHz[degree - 1];
        auto attack = Analyse(Window(note.samples, note.sampleRate, 0.0, 0.008), note.sampleRate);
        auto later = Analyse(Window(note.samples, note.sampleRate, 0.3, 0.008), note.sampleRate);
        // Shares of the total energy are compared, so the note's general decay between the two
        // moments does not count.
        double attackShare = attack.EnergyIn(above, kTop) / attack.EnergyIn(0.0, kTop);
        double laterShare = later.EnergyIn(above, kTop) / later.EnergyIn(0.0, kTop);
        EXPECT_GT(attackShare, 1e-4);
        EXPECT_GT(attackShare, 100.0 * laterShare);
    }
}

// The maker is a plain function pointer whose argument is the sample rate.
struct PitchCase {
    const char* name;
    AudioClip (*make)(int);
    double loHz, hiHz;  // where its strongest component must lie
};

TEST(ClipSynth, EffectsSitInTheirRegister) {
    const PitchCase cases[] = {
        {"bounce", ClipSynth::Bounce, 100.0, 450.0},  // low and soft, under the piano
        {"pass", ClipSynth::Pass, 500.0, 1500.0},     // tonal, so a rising series of it is a scale
        {"button", ClipSynth::ButtonClick, 1000.0, 5000.0},
    };
    for (const PitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        AudioClip clip = c.make(44100);
        double strongest = Analyse(clip.samples, clip.sampleRate).StrongestIn(20.0, 20000.0);
        EXPECT_GE(strongest, c.loHz);
        EXPECT_LE(strongest, c.hiHz);
    }
}

TEST(ClipSynth, WinIsARisingArpeggio) {
    AudioClip win = ClipSynth::Win();
    double previous = 0.0;
    for (int note = 0; note < 4; ++note) {
        // The notes start 0.1 s apart, and each window keeps 0.01 s clear of both neighbours: the
        // second covers 0.11 to 0.19 s.
        auto spectrum = Analyse(Window(win.samples, win.sampleRate, 0.1 * note + 0.01, 0.08), win.sampleRate);
        double strongest = spectrum.StrongestIn(400.0, 1200.0);
        // A step of over 10% rules out a mere semitone, which is about 6%. The first note is
        // compared with 0 and only has to be found.
        EXPECT_GT(strongest, previous * 1.1) << "note " << note << " does not rise";
        previous = strongest;
    }
}

TEST(ClipSynth, DeathFallsInPitch) {
    AudioClip death = ClipSynth::Death();
    double early = Analyse(Window(death.samples, death.sampleRate, 0.05, 0.15), death.sampleRate)
                       .StrongestIn(150.0, 1000.0);
    // The late search reaches down to 60 Hz so that the fallen pitch is still inside it. The drop
    // must be more than an octave.
    double late = Analyse(Window(death.samples, death.sampleRate, 0.6, 0.15), death.sampleRate)
                      .StrongestIn(60.0, 1000.0);
    EXPECT_GT(early, 2.0 * late);
}

TEST(ClipSynth, CrushIsABroadSmashWithABoom) {
    AudioClip crush = ClipSynth::Crush();
    auto spectrum = Analyse(crush.samples, crush.sampleRate);
    double total = spectrum.EnergyIn(0.0, 22050.0);
    EXPECT_GT(spectrum.EnergyIn(0.0, 250.0) / total, 0.05) << "no boom";
    EXPECT_GT(spectrum.EnergyIn(2000.0, 22050.0) / total, 0.05) << "no debris";
    // The first 0.1 s must be over four times the level at 0.3 s, a fall of about 12 dB.
    EXPECT_GT(Rms(Window(crush.samples, crush.sampleRate, 0.0, 0.1)),
              4.0 * Rms(Window(crush.samples, crush.sampleRate, 0.3, 0.1)))
        << "a smash is sudden";
}

}  // namespace
