// A run of the game in its window, heard through OpenAL's wave writer (it mixes in real time into a WAV
// file instead of a sound card): each bounce of the ball on the first ring's keys plays the next note of
// level 1's melody, in order.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "engine/io/Resources.h"
#include "game/audio/ClipSynth.h"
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

// Where sounds start in the capture: a 10 ms stretch much louder than the 50 ms before it, at least a
// quarter of a second after the last start (the capture runs in real time, so a busy machine's frames
// do not line up with the game's clock; the sound itself says when each note began).
std::vector<double> Onsets(const engine::AudioClip& wav) {
    const size_t hop = static_cast<size_t>(wav.sampleRate) / 100;
    std::vector<double> level;
    for (size_t i = 0; i + hop <= wav.samples.size(); i += hop)
        level.push_back(audio_test::Rms(std::span<const float>(wav.samples).subspan(i, hop)));
    std::vector<double> onsets;
    for (size_t k = 5; k < level.size(); ++k) {
        double before = (level[k - 1] + level[k - 2] + level[k - 3] + level[k - 4] + level[k - 5]) / 5.0;
        if (level[k] < 0.01 || level[k] < 3.0 * before) continue;
        double at = static_cast<double>(k) / 100.0;
        if (onsets.empty() || at - onsets.back() > 0.25) onsets.push_back(at);
    }
    return onsets;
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
    std::vector<double> onsets = Onsets(*wav);
    ASSERT_FALSE(onsets.empty()) << "the run was silent";

    std::vector<double> bounces = Bounces(play::ReadTrace(work.Path() / "t.jsonl"));
    ASSERT_GE(bounces.size(), 4u) << "the ball should bounce on the first ring while nobody plays";
    DataManager::SetResources(engine::Resources(std::string(RINGFALL_SOURCE_DIR) + "/assets"));
    std::vector<int> expected;  // the melody's notes, rests left out: one per bounce
    for (int note : DataManager::GetMusicNotesByID(1)) {
        if (note >= 1 && note <= 7) expected.push_back(note);
    }
    std::vector<int> heard;
    for (double at : onsets) {
        if (at + 0.2 > wav->DurationSeconds()) break;  // cut off by the end of the run
        auto stretch = audio_test::Window(wav->samples, wav->sampleRate, at + 0.02, 0.15);
        double hz = audio_test::Analyse(stretch, wav->sampleRate).StrongestIn(450, 1100);
        int nearest = 1;
        for (int n = 2; n <= 7; ++n) {
            if (std::abs(ClipSynth::PianoNoteFrequency(n) - hz) <
                std::abs(ClipSynth::PianoNoteFrequency(nearest) - hz))
                nearest = n;
        }
        heard.push_back(nearest);
    }
    ASSERT_GE(heard.size(), 3u);
    EXPECT_LE(heard.size(), bounces.size()) << "more notes than bounces";
    expected.resize(heard.size());
    EXPECT_EQ(heard, expected);
}

}  // namespace
