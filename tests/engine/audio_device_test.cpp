// The voice pool every backend shares and the silent null backend: handles, reuse, stealing, clamping.
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/VoicePool.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace engine;

// Ages come from the order of the three starts: the loop is oldest, then `first`, then `second`.
// With three slots all busy, the next claim has to take one over.
TEST(VoicePool, HandsOutFreeSlotsThenStealsTheOldestNonLoopingSound) {
    VoicePool pool(3);
    // Acquire picks the slot and Start turns it into a handle, so a claimed slot is handed on to
    // Start before the next Acquire here.
    VoiceHandle loop = pool.Start(pool.Acquire().slot, /*loop=*/true);
    VoiceHandle first = pool.Start(pool.Acquire().slot, false);
    VoiceHandle second = pool.Start(pool.Acquire().slot, false);
    EXPECT_EQ(pool.BusyCount(), 3);
    EXPECT_NE(loop.slot, first.slot);
    EXPECT_NE(first.slot, second.slot);

    // Full: the loop is the oldest sound, but a loop is never cut off; the oldest one-shot is.
    VoicePool::Claim claim = pool.Acquire();
    // `stolen` tells the caller that the slot still belonged to another sound, which a backend
    // would have to cut before using it again.
    EXPECT_TRUE(claim.stolen);
    EXPECT_EQ(claim.slot, static_cast<int>(first.slot));
    VoiceHandle third = pool.Start(claim.slot, false);
    EXPECT_EQ(pool.Find(first), -1) << "the stolen sound's handle must go stale";
    // Slot numbers repeat, so the same slot answers for `third` and no longer for `first`. Find
    // returns the slot for a live handle and -1 for a stale one.
    EXPECT_EQ(pool.Find(third), static_cast<int>(first.slot));
    EXPECT_EQ(pool.BusyCount(), 3);

    // Next the oldest one-shot is `second`.
    EXPECT_EQ(pool.Acquire().slot, static_cast<int>(second.slot));
}

TEST(VoicePool, HasNoVoiceWhenEveryVoiceHoldsALoop) {
    VoicePool pool(2);
    pool.Start(pool.Acquire().slot, true);
    pool.Start(pool.Acquire().slot, true);
    VoicePool::Claim claim = pool.Acquire();
    // With no one-shot to take over, the claim carries slot -1 and is not marked stolen. A caller
    // must check the slot before passing it to Start.
    EXPECT_EQ(claim.slot, -1);
    EXPECT_FALSE(claim.stolen);
}

// A pool of one slot forces the second sound into the slot of the first, which is the case where a
// stale handle could be mistaken for a live one.
TEST(VoicePool, AReleasedHandleStaysStaleAfterItsSlotIsReused) {
    VoicePool pool(1);
    VoiceHandle old = pool.Start(pool.Acquire().slot, false);
    pool.Release(static_cast<int>(old.slot));
    EXPECT_EQ(pool.Find(old), -1);
    EXPECT_EQ(pool.BusyCount(), 0);
    pool.Release(static_cast<int>(old.slot));  // twice is harmless
    EXPECT_EQ(pool.BusyCount(), 0);

    VoiceHandle reused = pool.Start(pool.Acquire().slot, false);
    EXPECT_EQ(reused.slot, old.slot);
    // The slots are equal, so the handles can differ only in what else they carry. That difference
    // is what lets Find reject the old one.
    EXPECT_NE(reused, old);
    EXPECT_EQ(pool.Find(old), -1);
    EXPECT_EQ(pool.Find(reused), 0);
    // Slot 0 is busy at this point, and a default handle must still not match the sound in it.
    EXPECT_EQ(pool.Find(VoiceHandle{}), -1);
    EXPECT_EQ(pool.Find(VoiceHandle{7, 1}), -1) << "slot out of range";
}

// Every sample is 0.25, because these tests look at voices and durations and not at the sound. At
// the default 1000 Hz, 1.0 second is 1000 samples, and 0 seconds gives an empty clip.
AudioClip Clip(const char* name, double seconds, int rate = 1000) {
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = rate;
    clip.samples.assign(static_cast<size_t>(seconds * rate), 0.25f);
    return clip;
}

TEST(NullAudioDevice, RefusesClipsItCannotPlayWithOneLogLineEach) {
    NullAudioDevice device;
    LogCapture log;
    EXPECT_FALSE(device.Upload(Clip("nothing", 0.0)).Valid());
    // The samples are fine and only the rate is spoiled afterwards, so a refusal can come from
    // nothing but the rate.
    AudioClip badRate = Clip("bad_rate", 1.0);
    badRate.sampleRate = 0;
    EXPECT_FALSE(device.Upload(badRate).Valid());
    // Counted before the good clip is uploaded, so the two lines belong to the two refusals, and
    // the checks below tie one line to each name.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Count("'nothing'"), 1);
    EXPECT_EQ(log.Count("'bad_rate'"), 1);

    ClipHandle good = device.Upload(Clip("good", 1.0));
    EXPECT_TRUE(good.Valid());
    EXPECT_FALSE(device.Play(ClipHandle{}).Valid());
    // One clip has been accepted so far, so the index after it belongs to no clip.
    EXPECT_FALSE(device.Play(ClipHandle{good.index + 1}).Valid()) << "a handle this device never gave";
    EXPECT_EQ(device.PlayingVoiceCount(), 0);
}

// A one-second clip lasts 1 / pitch seconds of Update time: at pitch 2 it ends at 0.5, so it must
// still play at 0.45 and be over by 0.55.
TEST(NullAudioDevice, AVoicePlaysForItsClipLengthDividedByItsPitch) {
    struct Case {
        float pitch;
        bool loop;
        float stillPlayingAt, finishedBy;  // seconds of Update time
    };
    const Case cases[] = {
        {1.0f, false, 0.95f, 1.05f},
        {2.0f, false, 0.45f, 0.55f},
        {0.5f, false, 1.95f, 2.05f},
        {1.0f, true, 10.0f, -1.0f},  // a loop never ends by itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pitch " + std::to_string(c.pitch) + (c.loop ? " loop" : ""));
        NullAudioDevice device;
        VoiceHandle voice = device.Play(device.Upload(Clip("one_second", 1.0)), 1.0f, c.pitch, c.loop);
        ASSERT_TRUE(device.IsPlaying(voice));
        float t = 0.0f;
        // Steps of 0.01 stop before `stillPlayingAt` would be passed. The 0.05 second margin on
        // each side of the true end absorbs the step size and the float rounding that adds up in
        // `t`.
        for (; t + 0.01f <= c.stillPlayingAt; t += 0.01f) device.Update(0.01f);
        EXPECT_TRUE(device.IsPlaying(voice));
        // A negative `finishedBy` marks the loop, which has no end to wait for.
        if (c.finishedBy < 0.0f) continue;
        // `t` carries on from the first loop, so both loops together count the time since Play.
        for (; t <= c.finishedBy; t += 0.01f) device.Update(0.01f);
        EXPECT_FALSE(device.IsPlaying(voice));
        EXPECT_EQ(device.PlayingVoiceCount(), 0);
    }
}

TEST(NullAudioDevice, ClampsVolumeAndPitch) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float volume, pitch, expectedVolume, expectedPitch;
    };
    // NaN needs its own rule, since ordered comparisons with it are false: as a volume it becomes
    // silence, as a pitch the normal rate. A pitch of -3 ends at kMinPitch just as 0 does, so a
    // negative pitch never means playing backwards.
    const Case cases[] = {
        {0.5f, 1.06f, 0.5f, 1.06f}, {1.5f, 100.0f, 1.0f, kMaxPitch}, {-1.0f, 0.0f, 0.0f, kMinPitch},
        {nan, nan, 0.0f, 1.0f},     {0.2f, -3.0f, 0.2f, kMinPitch},
    };
    NullAudioDevice device;
    ClipHandle clip = device.Upload(Clip("clip", 1.0));
    for (const Case& c : cases) {
        SCOPED_TRACE("volume " + std::to_string(c.volume) + " pitch " + std::to_string(c.pitch));
        VoiceHandle voice = device.Play(clip, c.volume, c.pitch);
        auto state = device.Inspect(voice);
        // Inspect gives an empty optional for a handle that is not live, so this must hold before
        // `state` is dereferenced.
        ASSERT_TRUE(state.has_value());
        EXPECT_FLOAT_EQ(state->volume, c.expectedVolume);
        EXPECT_FLOAT_EQ(state->pitch, c.expectedPitch);
        // Changing a playing voice is clamped the same way.
        device.SetVolume(voice, c.volume);
        device.SetPitch(voice, c.pitch);
        EXPECT_FLOAT_EQ(device.Inspect(voice)->volume, c.expectedVolume);
        EXPECT_FLOAT_EQ(device.Inspect(voice)->pitch, c.expectedPitch);
        // The cases share one device, so each voice is given back before the next case starts its
        // own.
        device.Stop(voice);
    }
}

// A device with one voice makes the second Play reuse the voice of the first. The old handle then
// names the right slot but the wrong sound.
TEST(NullAudioDevice, AStaleHandleNeverTouchesTheSoundThatReusedItsVoice) {
    NullAudioDevice device(1);
    ClipHandle clip = device.Upload(Clip("clip", 1.0));
    VoiceHandle old = device.Play(clip, 0.5f);
    device.Stop(old);
    EXPECT_FALSE(device.IsPlaying(old));
    VoiceHandle current = device.Play(clip, 0.7f);
    // The rest of the test proves something only if the slot really was reused, hence ASSERT.
    ASSERT_EQ(current.slot, old.slot);

    // Volume, pitch and stop all go through the old handle. The current sound must keep the 0.7 it
    // was started with and the default pitch of 1.
    device.SetVolume(old, 0.0f);
    device.SetPitch(old, 3.0f);
    device.Stop(old);
    EXPECT_TRUE(device.IsPlaying(current));
    EXPECT_FLOAT_EQ(device.Inspect(current)->volume, 0.7f);
    EXPECT_FLOAT_EQ(device.Inspect(current)->pitch, 1.0f);
    EXPECT_FALSE(device.Inspect(old).has_value());
}

TEST(NullAudioDevice, AFullPoolCutsTheOldestSoundAndStopAllFreesEveryVoice) {
    NullAudioDevice device(2);
    ClipHandle clip = device.Upload(Clip("clip", 1.0));
    VoiceHandle a = device.Play(clip);
    // Lets `a` play for a while first, so it is the oldest both by start order and by time played.
    device.Update(0.1f);
    VoiceHandle b = device.Play(clip);
    VoiceHandle c = device.Play(clip);
    EXPECT_FALSE(device.IsPlaying(a));
    EXPECT_TRUE(device.IsPlaying(b));
    EXPECT_TRUE(device.IsPlaying(c));
    EXPECT_EQ(device.PlayingVoiceCount(), 2);
    // VoiceCount is the size of the pool and PlayingVoiceCount the voices in use. They agree here
    // only because the pool is full, and they part after StopAll.
    EXPECT_EQ(device.VoiceCount(), 2);

    device.StopAll();
    EXPECT_EQ(device.PlayingVoiceCount(), 0);
    EXPECT_FALSE(device.IsPlaying(b));
    EXPECT_FALSE(device.IsPlaying(c));
}

TEST(NullAudioDevice, MuteKeepsTheMasterVolume) {
    NullAudioDevice device;
    device.SetMasterVolume(0.5f);
    device.SetMuted(true);
    EXPECT_TRUE(device.IsMuted());
    EXPECT_FLOAT_EQ(device.MasterVolume(), 0.5f);
    // Mute acts on the gain that is applied and leaves the stored setting at 0.5, so unmuting
    // needs no value from the caller.
    EXPECT_FLOAT_EQ(device.CurrentMasterGain(), 0.0f);
    device.SetMuted(false);
    EXPECT_FLOAT_EQ(device.CurrentMasterGain(), 0.5f);
    device.SetMasterVolume(2.0f);
    EXPECT_FLOAT_EQ(device.MasterVolume(), 1.0f);
}

// Zero and negative requests still give one voice, and a huge one stops at kMaxVoiceCount.
TEST(NullAudioDevice, VoiceCountIsClamped) {
    EXPECT_EQ(NullAudioDevice(0).VoiceCount(), 1);
    EXPECT_EQ(NullAudioDevice(-5).VoiceCount(), 1);
    EXPECT_EQ(NullAudioDevice(100000).VoiceCount(), AudioDevice::kMaxVoiceCount);
}

}  // namespace
