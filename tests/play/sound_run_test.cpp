// A run of the game in its window, heard through OpenAL's wave writer (it mixes in real time into a WAV
// file instead of a sound card): each bounce of the ball on the first ring's keys plays the next note of
// level 1's melody, in order.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/ClipSynth.h"
#include "engine/audio/WavFile.h"
#include "engine/io/Resources.h"
#include "game/data/DataManager.h"
#include "tests/engine/audio_analysis.h"
#include "tests/engine/settings_temp_folder.h"
#include "tests/engine/xvfb_server.h"
#include "tests/play/ringfall_run.h"

namespace {

// Game seconds of every bounce on a ring, from the trace.
std::vector<double> Bounces(const std::vector<nlohmann::json>& trace) {
    std::vector<double> times;
    for (const auto& line : trace) {
        if (line["kind"] == "message" && line["name"] == "Messenger_BallHitPlatform")
            times.push_back(line["time"].get<double>());
    }
    return times;
}

// Where the first sound starts in the capture.
double Onset(const engine::AudioClip& wav) {
    for (size_t i = 0; i < wav.samples.size(); ++i) {
        if (std::abs(wav.samples[i]) > 1e-3f) return static_cast<double>(i) / wav.sampleRate;
    }
    return -1.0;
}

TEST(SoundRun, TheBouncesOfARunPlayTheLevelsMelodyInOrder) {
    XvfbServer xvfb;
    std::string error;
    ASSERT_TRUE(xvfb.Start(&error)) << error;
    TempFolder work;
    std::ofstream(work.Path() / "alsoft.conf")
        << "[general]\ndrivers=wave\n[wave]\nfile=" << (work.Path() / "run.wav").string() << "\n";
    play::RunResult r =
        play::RunRingfall({"--frames", "240", "--data-dir", "data", "--trace", "t.jsonl"}, work.Path(),
                          "ALSOFT_CONF=" + play::Quote((work.Path() / "alsoft.conf").string()));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::optional<engine::AudioClip> wav = engine::ReadWav(work.Path() / "run.wav");
    ASSERT_TRUE(wav.has_value()) << "OpenAL's wave writer left no capture";
    const double onset = Onset(*wav);
    ASSERT_GE(onset, 0.0) << "the run was silent";

    std::vector<double> bounces = Bounces(play::ReadTrace(work.Path() / "t.jsonl"));
    ASSERT_GE(bounces.size(), 4u) << "the ball should bounce on the first ring while nobody plays";
    DataManager::SetResources(engine::Resources(std::string(RINGFALL_SOURCE_DIR) + "/assets"));
    const std::vector<int> melody = DataManager::GetMusicNotesByID(1);
    ASSERT_GE(melody.size(), bounces.size());
    int heard = 0;
    for (size_t i = 0; i < bounces.size(); ++i) {
        const int note = melody[i];
        if (note < 1 || note > 7) continue;  // a rest
        const double at = onset + (bounces[i] - bounces.front());
        if (at + 0.2 > wav->DurationSeconds()) break;  // the window closed before this note ended
        auto stretch = audio_test::Window(wav->samples, wav->sampleRate, at + 0.02, 0.15);
        double hz = audio_test::Analyse(stretch, wav->sampleRate).StrongestIn(450, 1100);
        double expected = engine::ClipSynth::PianoNoteFrequency(note);
        EXPECT_NEAR(hz, expected, 0.03 * expected) << "bounce " << i << " should play note " << note;
        ++heard;
    }
    EXPECT_GE(heard, 3);
}

}  // namespace
