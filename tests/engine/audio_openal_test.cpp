// The OpenAL backend against a real OpenAL device: OpenAL Soft's wave-file writer, which mixes in real time
// into a WAV file instead of a sound card. What the device plays is read back from that file and measured.
//
// The writer is chosen by a config file named in ALSOFT_CONF, which OpenAL reads once per process at its
// first call: every test here calls UseWaveWriter() before touching OpenAL. If OpenAL cannot give the
// writer, these tests fail: they must never pass without having heard anything.
#include "audio_analysis.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/OpenAlAudioDevice.h"
#include "engine/audio/SynthKit.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include "tests/engine/audio_wave_writer.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

namespace {

using namespace engine;
namespace fs = std::filesystem;

// A struck tone that dies away over about `seconds`, as a note of the game does.
AudioClip StruckTone(double hz, double seconds) {
    AudioClip tone;
    tone.name = "struck";
    tone.sampleRate = 44100;
    tone.samples.assign(static_cast<size_t>(seconds * tone.sampleRate), 0.0f);
    const synth::Partial partials[] = {{hz, 0.6, seconds / 3.0}, {2.0 * hz, 0.2, seconds / 6.0}};
    synth::AddPartials(tone.samples, tone.sampleRate, 0.0, partials);
    synth::FadeOut(tone.samples, tone.sampleRate, 0.01);
    return tone;
}

struct Capture {
    AudioClip wav;
    // Where the played sound lies in the capture (the file starts with the silence before Play).
    double onsetSeconds = -1.0, endSeconds = -1.0;
};

// Opens a device on the wave writer, lets `play` start sounds, runs frames (calling `onFrame` with the
// seconds since play) until nothing plays or `stopAfter` seconds have passed (then stops everything), closes
// the device and reads the capture.
using FrameAction = std::function<void(AudioDevice&, double elapsed)>;
std::optional<Capture> Record(const std::function<void(AudioDevice&)>& play, double stopAfter = 10.0,
                              const FrameAction& onFrame = {}) {
    const fs::path& file = UseWaveWriter();
    fs::remove(file);
    std::unique_ptr<AudioDevice> device = OpenAudioDevice();
    EXPECT_EQ(device->BackendName(), "openal") << "OpenAL's wave writer could not be opened";
    if (device->BackendName() != "openal") return std::nullopt;
    EXPECT_TRUE(fs::exists(file)) << "OpenAL opened a device, but not the wave writer (was OpenAL "
                                     "initialised before ALSOFT_CONF was set?)";
    if (!fs::exists(file)) return std::nullopt;

    play(*device);
    auto start = std::chrono::steady_clock::now();
    while (device->PlayingVoiceCount() > 0) {
        double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (onFrame) onFrame(*device, elapsed);
        if (elapsed > stopAfter) device->StopAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        device->Update(0.01f);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // let the writer flush the last mix
    device.reset();

    std::optional<AudioClip> wav = ReadWav(file);
    EXPECT_TRUE(wav.has_value()) << "no readable capture";
    if (!wav) return std::nullopt;
    Capture capture{*wav};
    const auto& s = capture.wav.samples;
    for (size_t i = 0; i < s.size(); ++i) {
        if (std::abs(s[i]) < 1e-3f) continue;
        if (capture.onsetSeconds < 0.0)
            capture.onsetSeconds = static_cast<double>(i) / capture.wav.sampleRate;
        capture.endSeconds = static_cast<double>(i) / capture.wav.sampleRate;
    }
    return capture;
}

TEST(OpenAlAudioDevice, FallsBackToSilenceWithOneLogLineWhenThereIsNoDevice) {
    UseWaveWriter();
    LogCapture log;
    AudioDeviceOptions options;
    options.deviceName = "no such sound card";
    std::unique_ptr<AudioDevice> device = OpenAudioDevice(options);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->BackendName(), "null");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_NE(log.Lines()[0].text.find("no such sound card"), std::string::npos);
    // The game goes on: the silent device takes clips and plays them.
    VoiceHandle voice = device->Play(device->Upload(StruckTone(1000.0, 0.05)));
    EXPECT_TRUE(device->IsPlaying(voice));
}

struct PlayCase {
    const char* name;
    float pitch;
    bool muted;
};

void PrintTo(const PlayCase& c, std::ostream* out) {
    *out << c.name;
}

class OpenAlPlayback : public testing::TestWithParam<PlayCase> {};

TEST_P(OpenAlPlayback, TheCapturedMixHoldsTheNoteAtItsPitchAndLength) {
    const PlayCase& c = GetParam();
    const AudioClip note = StruckTone(880.0, 1.6);
    std::optional<Capture> capture = Record([&](AudioDevice& device) {
        device.SetMuted(c.muted);
        ClipHandle clip = device.Upload(note);
        ASSERT_TRUE(clip.Valid());
        ASSERT_TRUE(device.IsPlaying(device.Play(clip, 1.0f, c.pitch)));
    });
    ASSERT_TRUE(capture.has_value());
    const AudioClip& wav = capture->wav;
    if (c.muted) {
        EXPECT_LT(audio_test::Peak(wav.samples), 1e-4f) << "muted, yet something sounded";
        EXPECT_GT(wav.DurationSeconds(), 0.9 * note.DurationSeconds()) << "the note did not run its course";
        return;
    }
    ASSERT_GE(capture->onsetSeconds, 0.0) << "the capture is silent";
    auto sound = audio_test::Window(wav.samples, wav.sampleRate, capture->onsetSeconds + 0.02, 0.5 / c.pitch);
    double heard = audio_test::Analyse(sound, wav.sampleRate).StrongestIn(100.0, 5000.0);
    EXPECT_NEAR(heard, 880.0 * c.pitch, 0.01 * 880.0 * c.pitch);
    double length = capture->endSeconds - capture->onsetSeconds;
    EXPECT_NEAR(length, note.DurationSeconds() / c.pitch, 0.2) << "pitch must change the playback rate";
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenAlPlayback,
                         testing::Values(PlayCase{"plain", 1.0f, false}, PlayCase{"higher", 1.5f, false},
                                         PlayCase{"muted", 1.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A steady tone, so that level changes in the capture come from the device alone.
AudioClip SteadyTone() {
    AudioClip tone;
    tone.name = "tone";
    tone.sampleRate = 44100;
    tone.samples.resize(44100);  // one second of 441 Hz: a whole number of periods, so it loops seamlessly
    for (size_t i = 0; i < tone.samples.size(); ++i)
        tone.samples[i] = static_cast<float>(0.5 * std::sin(2.0 * 3.14159265358979 * 441.0 * i / 44100.0));
    return tone;
}

TEST(OpenAlAudioDevice, VoiceVolumeAndMasterVolumeScaleTheMix) {
    VoiceHandle voice;
    std::optional<Capture> capture = Record(
        [&](AudioDevice& device) { voice = device.Play(device.Upload(SteadyTone()), 1.0f, 1.0f, true); },
        /*stopAfter=*/1.2,
        [&](AudioDevice& device, double elapsed) {
            if (elapsed > 0.4) device.SetVolume(voice, 0.5f);
            if (elapsed > 0.8) device.SetMasterVolume(0.5f);
        });
    ASSERT_TRUE(capture.has_value());
    ASSERT_GE(capture->onsetSeconds, 0.0) << "the capture is silent";
    auto level = [&](double from) {
        return audio_test::Rms(audio_test::Window(capture->wav.samples, capture->wav.sampleRate,
                                                  capture->onsetSeconds + from, 0.2));
    };
    double full = level(0.1), half = level(0.5), quarter = level(0.9);
    ASSERT_GT(full, 0.01);
    EXPECT_NEAR(half / full, 0.5, 0.05);
    EXPECT_NEAR(quarter / full, 0.25, 0.03);
}

TEST(OpenAlAudioDevice, StopEndsALoopAndFreesItsVoice) {
    std::optional<Capture> capture = Record(
        [](AudioDevice& device) {
            VoiceHandle loop = device.Play(device.Upload(StruckTone(523.25, 1.6)), 1.0f, 1.0f, true);
            EXPECT_TRUE(device.IsPlaying(loop));
        },
        /*stopAfter=*/0.4);
    ASSERT_TRUE(capture.has_value());
    ASSERT_GE(capture->onsetSeconds, 0.0) << "the capture is silent";
    double length = capture->endSeconds - capture->onsetSeconds;
    EXPECT_GT(length, 0.3);
    EXPECT_LT(length, 0.8) << "the loop went on after Stop";
}

TEST(OpenAlAudioDevice, ReusesItsVoicesAndReclaimsFinishedOnes) {
    UseWaveWriter();
    AudioDeviceOptions options;
    options.voiceCount = 2;
    std::unique_ptr<AudioDevice> device = OpenAudioDevice(options);
    ASSERT_EQ(device->BackendName(), "openal");
    ASSERT_EQ(device->VoiceCount(), 2);
    ClipHandle click = device->Upload(StruckTone(1000.0, 0.05));
    VoiceHandle a = device->Play(click);
    VoiceHandle b = device->Play(click);
    VoiceHandle c = device->Play(click);  // takes over the oldest voice
    EXPECT_FALSE(device->IsPlaying(a));
    EXPECT_TRUE(device->IsPlaying(b));
    EXPECT_TRUE(device->IsPlaying(c));
    EXPECT_EQ(device->PlayingVoiceCount(), 2);

    auto start = std::chrono::steady_clock::now();
    while (device->PlayingVoiceCount() > 0 &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        device->Update(0.01f);
    }
    EXPECT_EQ(device->PlayingVoiceCount(), 0) << "finished voices were not reclaimed";
    EXPECT_FALSE(device->IsPlaying(c));
    // Reclaimed voices play again.
    EXPECT_TRUE(device->IsPlaying(device->Play(click)));
}

}  // namespace
