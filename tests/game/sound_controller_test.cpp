// The sound controller's rules, headless on the silent device (which keeps the voices' bookkeeping): the
// melody of each level and mode from the shipped tables, one note per key hit with the 0.1 s rule, rests,
// wrap-around, the rising pitch of passes and what resets it, the volumes and the on/off switch, and the
// pool of players.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/MemorySettingsStore.h"
#include "engine/io/Resources.h"
#include "game/audio/SoundController.h"
#include "game/core/ABTest.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/core/Prefs.h"
#include "game/data/DataManager.h"
#include "game/scene/ProcessState.h"
#include "game/services/Platform.h"

using namespace engine;

namespace {

// Hears "Messenger_ChangeMusic".
class MusicNames : public Behaviour {
    ENGINE_COMPONENT(MusicNames)

public:
    std::vector<std::string> names;
    // Registered in Awake and removed in OnDestroy with the same object and method, so the static
    // Messenger keeps no pointer to a destroyed component.
    void Awake() override {
        Messenger::AddListener(ConstantVar::Messenger_ChangeMusic, this, &MusicNames::Heard);
    }
    void OnDestroy() override {
        Messenger::RemoveListener(ConstantVar::Messenger_ChangeMusic, this, &MusicNames::Heard);
    }
    void Heard(std::string name) { names.push_back(std::move(name)); }
};

// Each test gets a fresh settings store, a silent device and a scene wired to both. Stored values
// must be set before Make(), because the controller reads its volumes while it is being created;
// time moves only through Wait().
class SoundControllerTest : public testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        Prefs::Bind(&settings_);
        DataManager::SetResources(Resources(std::string(RINGFALL_SOURCE_DIR) + "/assets"));
        scene_.services().audio = &device_;
        scene_.services().settings = &settings_;
    }
    // Prefs and the analytics observer are static and would outlive the test, while the store
    // belongs to the fixture and an observer may refer to a test's locals. Clearing them here also
    // covers a test that an ASSERT ended early.
    void TearDown() override {
        Prefs::Bind(nullptr);
        Platform::SetAnalyticsObserver({});
    }

    SoundController* Make() {
        GameObject* holder = scene_.CreateGameObject("SoundController");
        // Added before the controller, so it already listens when the controller announces its
        // first melody.
        names_ = holder->AddComponent<MusicNames>();
        return holder->AddComponent<SoundController>();
    }

    // Runs frames of `seconds` each, so game and unscaled time move on.
    void Wait(float seconds) {
        // The small margin absorbs rounding in the summed frame times: 0.5 s gives 30 frames, not
        // 31. The device is stepped along with the scene, since without that no voice would ever
        // finish.
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60.0f) {
            scene_.RunFrame(1.0f / 60.0f);
            device_.Update(1.0f / 60.0f);
        }
    }

    // What the controller's players are sounding now: one entry per playing voice.
    std::vector<NullAudioDevice::VoiceState> Playing(SoundController* sc) const {
        std::vector<NullAudioDevice::VoiceState> out;
        for (const auto& source : sc->audioSourceEffectList) {
            // A player whose voice has ended yields no state, so idle players in the pool are left
            // out.
            if (auto state = device_.Inspect(source->voice())) out.push_back(*state);
        }
        return out;
    }
    // The clip of the voice started last.
    std::optional<NullAudioDevice::VoiceState> Last(SoundController* sc) const {
        std::optional<NullAudioDevice::VoiceState> last;
        // Goes by position in the pool: the last player in the list that is still sounding wins.
        // With players 0 and 2 sounding, the answer is player 2's voice.
        for (const auto& source : sc->audioSourceEffectList) {
            if (auto state = device_.Inspect(source->voice())) last = state;
        }
        return last;
    }

    MemorySettingsStore settings_;
    NullAudioDevice device_{64};
    // Declared after the store and the device, so it is destroyed first and its components can
    // still use both while they go.
    Scene scene_;
    MusicNames* names_ = nullptr;
};

TEST_F(SoundControllerTest, EachLevelAndModePlaysItsMelody) {
    const int rowsA = DataManager::GetStageStoryCount();
    const int rowsB = DataManager::GetStageStoryNewCount();
    // With at least two rows, the last row differs from melody 1 and the group B case can reach
    // melody 2.
    ASSERT_GT(rowsA, 1);
    ASSERT_GT(rowsB, 1);
    struct Case {
        const char* what;
        int level;
        GameType type;
        int group;       // stored A/B group
        int expectedId;  // melody id
    };
    // Levels count from 1 and wrap at the row count. With 50 rows, level 50 plays melody 50 and
    // level 51 plays melody 1; in group B, two past the end gives melody 2.
    const Case cases[] = {
        {"first level", 1, GameType::Story, 0, 1},
        {"the last row of the table", rowsA, GameType::Story, 0, rowsA},
        {"one past the table wraps", rowsA + 1, GameType::Story, 0, 1},
        {"group B counts the new table", rowsB + 2, GameType::Story, 1, 2},
        {"endless always plays melody 1", 7, GameType::Endless, 0, 1},
        {"a damaged level of 0 reads as level 1", 0, GameType::Story, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings_.SetInt(ConstantVar::PlayerPrefs_CurrLevel, c.level);
        settings_.SetInt(ABTest::ABTest_CurrType, c.group);
        // Comes after the group is stored, so that this case's group is read and not one
        // remembered from the case before.
        ABTest::ResetForNewLaunch();
        GameController::currGameType = c.type;
        // A scene of its own for each case: it is gone at the end of the round, so earlier
        // controllers no longer answer the start broadcast and exactly one melody name is heard.
        Scene scene;
        scene.services().audio = &device_;
        GameObject* holder = scene.CreateGameObject("SoundController");
        auto* names = holder->AddComponent<MusicNames>();
        auto* sc = holder->AddComponent<SoundController>();
        // Any value but 0 will do; it makes the reset by the start broadcast visible.
        sc->currIndex = 5;
        Messenger::Broadcast(ConstantVar::Messenger_StartGame);
        EXPECT_EQ(sc->currMusic, DataManager::GetMusicNotesByID(c.expectedId));
        EXPECT_EQ(sc->currIndex, 0);
        ASSERT_EQ(names->names.size(), 1u);
        EXPECT_EQ(names->names[0], DataManager::GetMusicNameByID(c.expectedId));
    }
}

TEST_F(SoundControllerTest, BeforeTheFirstRunTheBuiltInMelodyPlays) {
    SoundController* sc = Make();
    ASSERT_EQ(sc->currMusic.size(), 42u);
    EXPECT_EQ(sc->currMusic[2], 5);
    EXPECT_EQ(sc->musicArrList.size(), 100u);
    // The key only triggers the hit, the melody picks the note. Note n plays clip n - 1, so the
    // first note, 1, is clip 0 although key 4 was struck.
    sc->PlayPianoKey(PianoType::piano_04);
    auto voice = Last(sc);
    ASSERT_TRUE(voice.has_value());
    EXPECT_EQ(voice->clip, sc->pianoAudiolClips[0]) << "the melody's first note (1), not the key's";
}

TEST_F(SoundControllerTest, KeyHitsCloserThanATenthOfASecondPlayOneNote) {
    SoundController* sc = Make();
    sc->currMusic = {3, 5, 1};
    Wait(0.5f);
    sc->PlayPianoKey(PianoType::piano_01);
    Wait(0.05f);
    sc->PlayPianoKey(PianoType::piano_01);  // ignored: no note, no advance
    EXPECT_EQ(sc->currIndex, 1);
    EXPECT_EQ(Playing(sc).size(), 1u);
    // Brings the third hit to 0.15 s after the first note, past the 0.1 s limit, so it plays the
    // second note and moves the index to 2.
    Wait(0.1f);
    sc->PlayPianoKey(PianoType::piano_01);
    EXPECT_EQ(sc->currIndex, 2);
    auto voice = Last(sc);
    ASSERT_TRUE(voice.has_value());
    EXPECT_EQ(voice->clip, sc->pianoAudiolClips[4]) << "the second note is 5";
}

TEST_F(SoundControllerTest, RestsAdvanceSilentlyAndTheMelodyWrapsAround) {
    SoundController* sc = Make();
    // Only 7 has a clip here. Four hits meet 0, 7, 9 and 0 again, which sounds 0, 1, 0, 0 voices
    // and leaves the index at 1.
    sc->currMusic = {0, 7, 9};
    std::vector<int> sounded;  // voices playing after each hit
    for (int hit = 0; hit < 4; ++hit) {
        Wait(0.2f);
        // Silences the note from the hit before, so that each count shows only what its own hit
        // started. The 0.2 s wait keeps every hit clear of the 0.1 s rule.
        device_.StopAll();
        sc->PlayPianoKey(PianoType::piano_01);
        sounded.push_back(static_cast<int>(Playing(sc).size()));
    }
    EXPECT_EQ(sounded, (std::vector<int>{0, 1, 0, 0})) << "0 and 9 are rests";
    EXPECT_EQ(sc->currIndex, 1) << "after the last note the melody starts again";
}

TEST_F(SoundControllerTest, PassesRiseInPitchUntilABounceOrAnotherEffect) {
    SoundController* sc = Make();
    std::vector<float> pitches;
    for (int i = 0; i < 5; ++i) {
        // All five start in the same frame, so each finds the others busy and gets a new player at
        // the end of the pool, which is the one Last() returns.
        sc->PlayEffect(SoundsType::Break_Break, false, 1.0f);
        pitches.push_back(Last(sc)->pitch);
    }
    const float expected[] = {1.00f, 1.06f, 1.12f, 1.18f, 1.24f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(pitches[static_cast<size_t>(i)], expected[i], 1e-4f);

    Wait(0.3f);
    sc->PlayEffect(SoundsType::Drop_Leaf, false, 1.0f);  // a bounce resets the series
    EXPECT_NEAR(sc->m_pitch, 1.0f, 1e-6f);
    // m_pitch holds the pitch of the next pass: these two play at 1.00 and 1.06 and leave it at
    // 1.12, the value checked after the silent bounce.
    sc->PlayEffect(SoundsType::Break_Break, false, 1.0f);
    sc->PlayEffect(SoundsType::Break_Break, false, 1.0f);
    // A new sound raises this sum either way: on an idle player by one voice, on a new player by
    // one voice and one player. An unchanged sum therefore means that nothing started.
    int before = static_cast<int>(sc->audioSourceEffectList.size()) + static_cast<int>(Playing(sc).size());
    sc->PlayEffect(SoundsType::Drop_Leaf, false, 1.0f);  // within 0.2 s of the last bounce: silent
    EXPECT_EQ(static_cast<int>(sc->audioSourceEffectList.size()) + static_cast<int>(Playing(sc).size()),
              before);
    EXPECT_NEAR(sc->m_pitch, 1.12f, 1e-4f) << "a silent bounce leaves the series alone";

    sc->PlayEffect(SoundsType::Button, false, 1.0f);  // any other effect resets it too
    EXPECT_NEAR(sc->m_pitch, 1.0f, 1e-6f);
}

TEST_F(SoundControllerTest, TheSwitchTurnsBothVolumesOffAndBackToFull) {
    settings_.SetFloat(SoundController::PlayerPrefs_VolumeBg, 0.4f);
    settings_.SetFloat(SoundController::PlayerPrefs_VolumeEffect, 0.7f);
    std::vector<std::string> clicks;
    Platform::SetAnalyticsObserver(
        [&](std::string_view, std::string_view, std::string_view value) { clicks.emplace_back(value); });
    SoundController* sc = Make();
    EXPECT_FLOAT_EQ(sc->volumeBg, 0.4f);
    EXPECT_FLOAT_EQ(sc->volumeEffect, 0.7f);
    sc->PlayEffect(SoundsType::Win, false, 1.0f);
    EXPECT_FLOAT_EQ(Last(sc)->volume, 0.7f);

    sc->ClickSoundOnOffBtn();
    EXPECT_FALSE(sc->IsSoundOn());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_FLOAT_EQ(settings_.GetFloat(SoundController::PlayerPrefs_VolumeBg, -1), 0.0f);
    EXPECT_FLOAT_EQ(settings_.GetFloat(SoundController::PlayerPrefs_VolumeEffect, -1), 0.0f);
    sc->PlayEffect(SoundsType::Button, false, 1.0f);
    ASSERT_TRUE(Last(sc).has_value()) << "off is volume 0: effects still start";
    EXPECT_FLOAT_EQ(Last(sc)->volume, 0.0f);

    sc->ClickSoundOnOffBtn();
    EXPECT_TRUE(sc->IsSoundOn());
    EXPECT_FLOAT_EQ(sc->volumeBg, 1.0f) << "on is full volume, not the earlier 0.4";
    EXPECT_FLOAT_EQ(sc->volumeEffect, 1.0f);
    // One event per click, named after the state just reached.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Sound_Off", "Sound_On"}));
}

// A hand-edited store may hold any float: a volume outside 0..1 reads as the nearest one, one that is not
// a number as full, each with a warning.
TEST_F(SoundControllerTest, StoredVolumesOutOfRangeReadAsTheNearestVolume) {
    settings_.SetFloat(SoundController::PlayerPrefs_VolumeBg, -3.0f);
    // Every comparison with nan is false, so a plain range check can let it through; it needs its
    // own rule and reads as 1, while -3 goes to the nearest end, 0.
    settings_.SetFloat(SoundController::PlayerPrefs_VolumeEffect, std::nanf(""));
    // Must exist before Make(), because the warnings are written while the controller is created.
    engine::LogCapture log;
    SoundController* sc = Make();
    EXPECT_EQ(sc->volumeBg, 0.0f);
    EXPECT_EQ(sc->volumeEffect, 1.0f);
    EXPECT_TRUE(log.Contains("stored PlayerPrefs_VolumeBg -3.000000 is outside 0..1; reading 0.000000"));
    EXPECT_TRUE(log.Contains("stored PlayerPrefs_VolumeEffect nan is outside 0..1; reading 1.000000"));
}

TEST_F(SoundControllerTest, PlayersArePooledAndGrowOnlyWhileAllAreBusy) {
    SoundController* sc = Make();
    // Started in one frame, none can reuse another's player, so the pool grows to three.
    for (int i = 0; i < 3; ++i) sc->PlayEffect(SoundsType::Win, false, 1.0f);  // three at once
    EXPECT_EQ(sc->audioSourceEffectList.size(), 3u);
    Wait(3.0f);  // all finished
    for (int i = 0; i < 2; ++i) sc->PlayEffect(SoundsType::Dead, false, 1.0f);
    EXPECT_EQ(sc->audioSourceEffectList.size(), 3u) << "idle players are reused";
    EXPECT_EQ(Playing(sc).size(), 2u);
    // Two of the three players are busy: the first sound takes the idle one, the second finds none
    // and adds the fourth.
    for (int i = 0; i < 2; ++i) sc->PlayEffect(SoundsType::Dead, false, 1.0f);
    EXPECT_EQ(sc->audioSourceEffectList.size(), 4u) << "one more only when all were busy";
}

TEST_F(SoundControllerTest, AMelodyTheTableLacksLeavesThePreviousOneAndSaysSo) {
    SoundController* sc = Make();
    // Melody n sits at index n - 1, so this empties melody 1, the one that level 1 asks for.
    sc->musicArrList[0].clear();
    settings_.SetInt(ConstantVar::PlayerPrefs_CurrLevel, 1);
    LogCapture log;
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);
    // The controller has played nothing else yet, so the melody it keeps is the built-in one.
    EXPECT_EQ(sc->currMusic, SoundController::BuiltInMusic());
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines()[0].text.find("melody 1"), std::string::npos);
    // The kept melody must still be playable: the key hit moves its index on from 0.
    Wait(0.2f);
    sc->PlayPianoKey(PianoType::piano_01);
    EXPECT_EQ(sc->currIndex, 1);
}

}  // namespace
