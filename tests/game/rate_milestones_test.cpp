// The rate prompt's milestones: level 6, five hours of play, a score of 30000, each once per install, in
// that order; none after an answer, without network, or when the stored show count forbids it.
#include <gtest/gtest.h>

#include <regex>

#include "game/core/PlayerPrefsManger.h"
#include "game/services/RateController.h"
#include "ui_screens_scene.h"

namespace {

using screens_test::ScreensScene;
using screens_test::TestHost;

// What outlives a scene: the stored settings and the host. A test that builds two ScreensScenes on
// one Launch plays two launches of the same install.
struct Launch {
    engine::MemorySettingsStore store;
    TestHost host;
};

// Looks the controller up on each call, because each new scene brings its own. Call it only while
// a ScreensScene is alive, since the result is dereferenced unchecked.
RateController& Rate() {
    return *RateController::Instance();
}

// Each true uses up one milestone and each call reports at most one. With level 7, 18000 s and a
// score of 30000 the calls give true, true, true and then false.
TEST(RateMilestones, EachMilestoneOffersThePromptOnceInOrder) {
    struct Case {
        const char* name;
        int level;
        float playTime;
        int bestStory;
        int runScore;
        std::vector<bool> answers;  // CheckCondition, called again and again
    } cases[] = {
        {"level 6: once", 6, 0, 0, 0, {true, false}},
        {"level 5: nothing", 5, 0, 0, 0, {false}},
        {"level 6 and five hours: level first, then play time", 6, 18000, 0, 0, {true, true, false}},
        {"all three at once: one per call", 7, 18000, 0, 30000, {true, true, true, false}},
        {"a run of exactly 30000", 2, 0, 0, 30000, {true, false}},
        {"29999 is not enough", 2, 0, 0, 29999, {false}},
        {"29999 with a stored best of 30000", 2, 0, 30000, 29999, {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh store for each case, since used milestones are written to it and would silence
        // the next case.
        Launch launch;
        // Stored before the scene is built, so that the controller finds the values at its start.
        launch.store.SetInt(ConstantVar::PlayerPrefs_CurrLevel, c.level);
        launch.store.SetFloat(RateController::Rate_PlayTime, c.playTime);
        launch.store.SetInt(ConstantVar::PlayerPrefs_StoryBestScore, c.bestStory);
        ScreensScene s(launch.store, &launch.host);
        // A static that outlives the scene, so each case sets it, even to 0, lest the score of the
        // case before count here.
        GameUI::currScore = c.runScore;
        for (size_t i = 0; i < c.answers.size(); ++i)
            EXPECT_EQ(Rate().CheckCondition(), c.answers[i]) << "call " << i;
    }
}

TEST(RateMilestones, UsedMilestonesStayUsedAcrossLaunches) {
    Launch launch;
    launch.store.SetInt(ConstantVar::PlayerPrefs_CurrLevel, 6);
    {
        ScreensScene s(launch.store, &launch.host);
        EXPECT_TRUE(Rate().CheckCondition());
    }
    // The level milestone is marked in the store, which is what keeps the second launch quiet
    // although the level is still 6.
    EXPECT_EQ(launch.store.GetInt(RateController::PP_IsCompletedCondition_1), 1);
    ScreensScene again(launch.store, &launch.host);
    EXPECT_FALSE(Rate().CheckCondition());
}

TEST(RateMilestones, NoNetworkUsesNothingUp) {
    Launch launch;
    launch.store.SetInt(ConstantVar::PlayerPrefs_CurrLevel, 6);
    ScreensScene s(launch.store, &launch.host);
    launch.host.network = false;
    EXPECT_FALSE(Rate().CheckCondition());
    // Checking the key itself shows that the refused call wrote nothing; a milestone marked here
    // would be lost once the network returned.
    EXPECT_FALSE(launch.store.HasKey(RateController::PP_IsCompletedCondition_1));
    launch.host.network = true;
    EXPECT_TRUE(Rate().CheckCondition()) << "the milestone waited for the network";
}

// Level 6 is met in both rounds, so without the answer CheckCondition would return true. The
// answer has to silence it at once and also in the next launch, where the flag is read back from
// the store.
TEST(RateMilestones, AnAnswerEndsThePromptsForGood) {
    for (const char* answer : {"rate prompt", "quit prompt"}) {
        SCOPED_TRACE(answer);
        Launch launch;
        launch.store.SetInt(ConstantVar::PlayerPrefs_CurrLevel, 6);
        {
            ScreensScene s(launch.store, &launch.host);
            // Either prompt's close button sends the answer.
            s.Back();
            if (std::string(answer) == "quit prompt") {
                // Gives the quit prompt time on screen before its button is tapped.
                s.Wait(0.3f);
                s.Tap("QuitCloseBtn");
            } else {
                s.Broadcast(ConstantVar::Messenger_ClickRateBtn);
            }
            EXPECT_FALSE(Rate().CheckCondition());
            EXPECT_EQ(launch.store.GetInt(RateController::Rate_IsClickRateBtn), 1);
        }
        ScreensScene again(launch.store, &launch.host);
        EXPECT_FALSE(Rate().CheckCondition());
        EXPECT_TRUE(Rate().isClickRateBtn);
    }
}

TEST(RateMilestones, AStoredShowCountAboveTwoForbidsThePrompt) {
    Launch launch;
    launch.store.SetInt(ConstantVar::PlayerPrefs_CurrLevel, 9);
    // Three is the first count above the limit. Level 9 meets the level milestone, so only the
    // count can be the reason for the refusal.
    launch.store.SetInt(RateController::Rate_ShowTimes, 3);
    ScreensScene s(launch.store, &launch.host);
    EXPECT_FALSE(Rate().CheckCondition());
    s.Broadcast(ConstantVar::Messenger_ClickRateBtn);
    EXPECT_FALSE(launch.store.HasKey(RateController::Rate_IsClickRateBtn)) << "not even listening";
}

TEST(RateMilestones, PlayTimeCountsInStepsOfFiveSeconds) {
    Launch launch;
    // One step short of five hours: 17995 + 5 = 18000. Nothing is written at 4.9 s, and the step
    // at 5 s both stores 18000 and meets the condition.
    launch.store.SetFloat(RateController::Rate_PlayTime, 17995.0f);
    ScreensScene s(launch.store, &launch.host);
    EXPECT_FALSE(Rate().isMeetPlayTimeCondition);
    s.RunUntil(4.9f);
    EXPECT_FLOAT_EQ(launch.store.GetFloat(RateController::Rate_PlayTime), 17995.0f);
    s.RunUntil(5.1f);
    EXPECT_FLOAT_EQ(launch.store.GetFloat(RateController::Rate_PlayTime), 18000.0f);
    EXPECT_TRUE(Rate().isMeetPlayTimeCondition);
    // Time for three more steps. The stored value stays at 18000 because counting ends once the
    // condition is met.
    s.RunUntil(20.0f);
    EXPECT_FLOAT_EQ(launch.store.GetFloat(RateController::Rate_PlayTime), 18000.0f)
        << "the count has stopped";
    EXPECT_TRUE(Rate().CheckCondition());
}

TEST(RateMilestones, PlayTimeStopsWhileTheGameIsPaused) {
    Launch launch;
    ScreensScene s(launch.store, &launch.host);
    // Just past the second step, so exactly 10 s are stored. The 12 s waited under the quit prompt
    // would add two more steps if the count ran on.
    s.RunUntil(10.1f);
    EXPECT_FLOAT_EQ(launch.store.GetFloat(RateController::Rate_PlayTime), 10.0f);
    s.Back();  // the quit prompt stops the game clock
    s.Wait(12.0f);
    EXPECT_FLOAT_EQ(launch.store.GetFloat(RateController::Rate_PlayTime), 10.0f);
}

TEST(RateMilestones, TheFirstLaunchTimeIsStoredOnceWithoutLeadingZeros) {
    // Six numbers joined by five colons, each either 0 or starting with a digit from 1 to 9, so
    // "9" passes and "09" does not.
    const std::regex plain("([1-9][0-9]*|0)(:([1-9][0-9]*|0)){5}");
    for (int64_t t : {int64_t{0}, int64_t{1551777421}, int64_t{1700000000}})
        EXPECT_TRUE(std::regex_match(RateController::LocalTimeText(t), plain))
            << RateController::LocalTimeText(t);
    Launch launch;
    { ScreensScene s(launch.store, &launch.host); }
    const std::string first = launch.store.GetString(RateController::Rate_FirstLoadTime);
    // Compared with the function's own output rather than a fixed text, so the result does not
    // depend on the time zone of the machine.
    EXPECT_EQ(first, RateController::LocalTimeText(1551787200)) << "the scene's wall clock";
    // A value the scene's clock would not give, so finding it unchanged after the second launch
    // proves that a stored time is not overwritten.
    launch.store.SetString(RateController::Rate_FirstLoadTime, "2019:3:5:9:7:1");
    ScreensScene again(launch.store, &launch.host);
    EXPECT_EQ(launch.store.GetString(RateController::Rate_FirstLoadTime), "2019:3:5:9:7:1");
}

}  // namespace
