// AudioSource in a scene, playing through a null device that tells what each voice plays.
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() {
        // The device is put into the scene's services before any source exists, because a source
        // can start playing as soon as its object becomes active.
        scene.services().audio = &device;
        AudioClip second;
        second.name = "one_second";
        second.sampleRate = 1000;
        second.samples.assign(1000, 0.1f);
        oneSecond = device.Upload(second);
        // Cuts the same clip to 100 samples, which is 0.1 second at 1000 Hz, and uploads it as a
        // second clip.
        second.samples.resize(100);
        tenth = device.Upload(second);
    }

    // The active state is set before the component is added. With `active` false the clip is
    // already in place when a test switches the object on, which play-on-awake needs.
    AudioSource* NewSource(bool active = true) {
        GameObject* object = scene.CreateGameObject("speaker");
        object->SetActive(active);
        AudioSource* source = object->AddComponent<AudioSource>();
        source->clip = oneSecond;
        return source;
    }

    // Declared before the scene, so it is destroyed after it: sources that go down with the scene
    // stop their sounds on a device that still exists.
    NullAudioDevice device{8};
    Scene scene;
    ClipHandle oneSecond, tenth;
};

TEST_F(AudioSourceTest, PlayStartsTheClipWithTheSourceSettingsAndRestartsIt) {
    AudioSource* source = NewSource();
    source->playOnAwake = false;
    source->volume = 0.4f;
    source->pitch = 1.06f;
    source->loop = true;
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    auto state = device.Inspect(source->voice());
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->clip, oneSecond);
    EXPECT_FLOAT_EQ(state->volume, 0.4f);
    EXPECT_FLOAT_EQ(state->pitch, 1.06f);
    EXPECT_TRUE(state->loop);
    source->Play();  // restarts: still one voice
    EXPECT_EQ(device.PlayingVoiceCount(), 1);
    // The restart takes up the cleared loop flag, so the new voice can run out by itself.
    source->loop = false;
    source->Play();
    EXPECT_EQ(device.PlayingVoiceCount(), 1);
    // At pitch 1.06 the clip lasts 1 / 1.06, about 0.94 seconds. This advances about 1.04 seconds,
    // a tenth more than needed.
    device.Update(1.1f / 1.06f);
    EXPECT_FALSE(source->isPlaying()) << "a one-second clip at pitch 1.06 is over";
}

TEST_F(AudioSourceTest, ChangedVolumeAndPitchReachThePlayingSoundAtTheNextUpdate) {
    AudioSource* source = NewSource();
    source->Play();
    // The handle is kept from before the change. Finding the new values under it shows that the
    // sound was adjusted in place and not restarted.
    VoiceHandle voice = source->voice();
    ASSERT_TRUE(device.Inspect(voice).has_value());
    source->volume = 0.25f;
    source->pitch = 1.5f;
    // Runs the scene and not just the device, since it is the source's own update that passes the
    // settings on.
    scene.RunFrame(0.016f);
    EXPECT_FLOAT_EQ(device.Inspect(voice)->volume, 0.25f);
    EXPECT_FLOAT_EQ(device.Inspect(voice)->pitch, 1.5f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndStopEndsBoth) {
    AudioSource* source = NewSource();
    source->Play();
    source->volume = 0.5f;
    VoiceHandle quiet = source->PlayOneShot(tenth, 0.5f);
    ASSERT_TRUE(device.Inspect(quiet).has_value());
    // The one-shot's scale multiplies the source volume: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(device.Inspect(quiet)->volume, 0.25f);
    EXPECT_FALSE(device.Inspect(quiet)->loop);
    source->PlayOneShot(tenth);
    EXPECT_EQ(device.PlayingVoiceCount(), 3) << "one-shots must not cut the clip or each other";
    // Half a second outlasts the 0.1 second one-shots but not the one-second clip, so one voice is
    // left.
    device.Update(0.5f);
    EXPECT_EQ(device.PlayingVoiceCount(), 1);
    EXPECT_TRUE(source->isPlaying());
    // Starts a fresh one-shot, so that Stop has both a clip and a one-shot to end.
    source->PlayOneShot(tenth);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device.PlayingVoiceCount(), 0);
}

TEST_F(AudioSourceTest, PlaysOnAwakeWhenEnabledAndStopsWhenDisabled) {
    AudioSource* source = NewSource(/*active=*/false);
    EXPECT_FALSE(source->isPlaying());
    // Activation starts the sound within this call; no frame is run before the check.
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device.PlayingVoiceCount(), 0);

    AudioSource* quiet = NewSource(false);
    quiet->playOnAwake = false;
    quiet->gameObject()->SetActive(true);
    EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheSourceStopsItsSound) {
    AudioSource* source = NewSource();
    // A loop never ends by itself, so the count can reach zero only through the destruction.
    source->loop = true;
    source->Play();
    scene.DestroyImmediate(source->gameObject());
    EXPECT_EQ(device.PlayingVoiceCount(), 0);
}

TEST_F(AudioSourceTest, ACopyTakesTheSettingsButNotTheSound) {
    AudioSource* source = NewSource();
    source->playOnAwake = false;
    source->volume = 0.3f;
    source->loop = true;
    // The original must be playing when it is copied. If the copy took over the voice handle, it
    // would report itself as playing, and stopping it would silence the original.
    source->Play();
    GameObject* copy = scene.Instantiate(*source->gameObject());
    AudioSource* twin = copy->GetComponent<AudioSource>();
    ASSERT_NE(twin, nullptr);
    EXPECT_FALSE(twin->isPlaying());
    EXPECT_EQ(twin->clip, oneSecond);
    EXPECT_FLOAT_EQ(twin->volume, 0.3f);
    EXPECT_TRUE(twin->loop);
    twin->Stop();
    EXPECT_TRUE(source->isPlaying()) << "stopping the copy stopped the original";
}

// Nothing is put into the scene's audio service here, so each call, including the frame update,
// has to cope with having no device.
TEST(AudioSource, IsSilentWithoutADevice) {
    Scene scene;
    AudioSource* source = scene.CreateGameObject("speaker")->AddComponent<AudioSource>();
    source->clip = ClipHandle{0};
    source->Play();
    source->PlayOneShot(ClipHandle{0});
    EXPECT_FALSE(source->isPlaying());
    source->Stop();
    scene.RunFrame(0.016f);
}

}  // namespace
