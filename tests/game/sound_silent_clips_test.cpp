// A device that only times its voices gets silence for the game's clips: each one as long as the
// synthesised clip it stands for, so every sound lasts there exactly as it would with the synthesis.
#include "engine/audio/NullAudioDevice.h"
#include "game/audio/SoundClips.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The seconds each uploaded clip lasts on the device, in the upload's handle order.
std::vector<double> ClipSeconds(engine::NullAudioDevice& device, const SoundClips& clips) {
    std::vector<engine::ClipHandle> handles = clips.effects;
    handles.insert(handles.end(), clips.piano.begin(), clips.piano.end());
    std::vector<double> seconds;
    for (engine::ClipHandle clip : handles) {
        if (!clip.Valid()) {
            seconds.push_back(-1.0);
            continue;
        }
        engine::VoiceHandle voice = device.Play(clip);
        seconds.push_back(device.Inspect(voice)->secondsLeft);
        device.Stop(voice);
    }
    return seconds;
}

TEST(SoundClips, SilentClipsLastAsLongAsTheSynthesisedOnes) {
    engine::NullAudioDevice synthesisedOn, silentOn;
    EXPECT_FALSE(silentOn.NeedsSamples());
    const SoundClips synthesised = StartSoundSynthesis().Upload(synthesisedOn);
    const SoundClips silent = StartSoundSynthesis(true).Upload(silentOn);
    ASSERT_EQ(silent.effects.size(), synthesised.effects.size());
    ASSERT_EQ(silent.piano.size(), synthesised.piano.size());
    const std::vector<double> expected = ClipSeconds(synthesisedOn, synthesised);
    const std::vector<double> got = ClipSeconds(silentOn, silent);
    EXPECT_EQ(got, expected);
    int valid = 0;
    for (double s : expected) valid += s > 0.0;
    EXPECT_EQ(valid, 13) << "six effects and seven piano notes are uploaded";
}

}  // namespace
