// The game's sound through a real OpenAL device: OpenAL Soft's wave-file writer mixes in real time into a
// WAV file instead of a sound card, and the test listens to that file. A piano key hit is heard, and a
// run of hits plays the melody's notes in order, rests silent. If OpenAL cannot give the writer the tests
// fail: they must never pass without having heard anything.
#include <gtest/gtest.h>

#include <unistd.h>
#include "tests/engine/audio_wave_writer.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "game/audio/ClipSynth.h"
#include "game/audio/SoundController.h"
#include "game/data/DataManager.h"
#include "tests/engine/audio_analysis.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Plays `melody` with one key hit every `spacing` seconds of real time through the sound controller of a
// scene on the wave writer, and returns the capture with the real times of the hits (seconds after the
// first).
struct Heard {
    AudioClip wav;
    double onset = -1.0;  // where the first sound starts in the capture
    std::vector<double> hits;
};

std::optional<Heard> PlayKeys(const std::vector<int>& melody, int hitCount, double spacing) {
    const fs::path& file = UseWaveWriter();
    fs::remove(file);
    std::unique_ptr<AudioDevice> device = OpenAudioDevice();
    EXPECT_EQ(device->BackendName(), "openal") << "OpenAL's wave writer could not be opened";
    if (device->BackendName() != "openal") return std::nullopt;
    DataManager::SetResources(Resources(std::string(RINGFALL_SOURCE_DIR) + "/assets"));
    Heard heard;
    {
        Scene scene;
        scene.services().audio = device.get();
        auto* sound = scene.CreateGameObject("SoundController")->AddComponent<SoundController>();
        sound->currMusic = melody;
        // The clips are made on a worker thread (slowly in a debug build); the game runs frames meanwhile
        // and uploads them when they are ready, before the player's first bounce.
        const Clock::time_point made = Clock::now();
        while (sound->audioDic.empty() && Clock::now() - made < std::chrono::seconds(60)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            scene.RunFrame(0.005f);
        }
        EXPECT_FALSE(sound->audioDic.empty()) << "the clips were not made within a minute";
        const Clock::time_point start = Clock::now();
        Clock::time_point last = start;
        int hits = 0;
        while (std::chrono::duration<double>(Clock::now() - start).count() < spacing * (hitCount + 2)) {
            double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
            if (hits < hitCount && elapsed >= spacing * hits) {
                sound->PlayPianoKey(PianoType::piano_01);
                heard.hits.push_back(elapsed);
                ++hits;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            float frame = std::chrono::duration<float>(Clock::now() - last).count();
            last = Clock::now();
            scene.RunFrame(frame);
            device->Update(frame);
        }
        device->StopAll();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // let the writer flush the last mix
    device.reset();
    std::optional<AudioClip> wav = ReadWav(file);
    EXPECT_TRUE(wav.has_value()) << "no readable capture";
    if (!wav) return std::nullopt;
    heard.wav = *wav;
    for (size_t i = 0; i < heard.wav.samples.size(); ++i) {
        if (std::abs(heard.wav.samples[i]) > 1e-3f) {
            heard.onset = static_cast<double>(i) / heard.wav.sampleRate;
            break;
        }
    }
    for (double& h : heard.hits) h -= heard.hits.front();
    return heard;
}

// The level and the strongest frequency in the stretch just after hit `i`.
struct Listen {
    double rms;
    double hz;
};
Listen After(const Heard& heard, size_t i) {
    auto stretch =
        audio_test::Window(heard.wav.samples, heard.wav.sampleRate, heard.onset + heard.hits[i] + 0.02, 0.15);
    return {audio_test::Rms(stretch),
            audio_test::Analyse(stretch, heard.wav.sampleRate).StrongestIn(300, 1500)};
}

TEST(SoundOpenAl, AKeyHitIsHeardAsTheMelodysFirstNote) {
    std::optional<Heard> heard = PlayKeys({6, 1}, 1, 0.5);
    ASSERT_TRUE(heard.has_value());
    ASSERT_GE(heard->onset, 0.0) << "the capture is silent";
    Listen first = After(*heard, 0);
    EXPECT_GT(first.rms, 0.01);
    EXPECT_NEAR(first.hz, ClipSynth::PianoNoteFrequency(6), 0.02 * ClipSynth::PianoNoteFrequency(6));
}

TEST(SoundOpenAl, ARunOfHitsPlaysTheMelodysNotesInOrderAndRestsAreSilent) {
    const std::vector<int> melody = {1, 3, 5, 0, 7, 2};
    const double spacing = 0.45;
    std::optional<Heard> heard = PlayKeys(melody, static_cast<int>(melody.size()) + 1, spacing);
    ASSERT_TRUE(heard.has_value());
    ASSERT_GE(heard->onset, 0.0) << "the capture is silent";
    ASSERT_EQ(heard->hits.size(), melody.size() + 1);
    for (size_t i = 0; i <= melody.size(); ++i) {
        int note = melody[i % melody.size()];  // the last hit wraps around to the first note
        SCOPED_TRACE("hit " + std::to_string(i) + ", note " + std::to_string(note));
        Listen now = After(*heard, i);
        if (note == 0) {
            Listen before = After(*heard, i - 1);
            EXPECT_LT(now.rms, 0.7 * before.rms) << "a rest sounded";
            continue;
        }
        double expected = ClipSynth::PianoNoteFrequency(note);
        EXPECT_NEAR(now.hz, expected, 0.02 * expected);
    }
}

}  // namespace
