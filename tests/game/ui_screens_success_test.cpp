// The success screen: the level just won, the next-level button that reacts only after its fade, the
// rate prompt on the way, and the score carried into the next level.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/widgets/Label.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/ui/RateUI.h"
#include "game/ui/SuccessUI.h"
#include "ui_screens_scene.h"

namespace {

using screens_test::MessageLog;
using screens_test::ScoreRings;
using screens_test::ScreensScene;
using screens_test::TestHost;

// Gives "(hidden)" when Find returns null, so an absent object shows up as a readable mismatch
// instead of a null dereference. The object found must carry a Label, as GetComponent's result is
// used unchecked.
std::string Text(ScreensScene& s, const std::string& path) {
    engine::GameObject* o = s.Find(path);
    return o ? o->GetComponent<engine::Label>()->text : "(hidden)";
}

// How many of the screen's labels on show read `text`.
int Shown(ScreensScene& s, const std::string& screen, const std::string& text) {
    int n = 0;
    // The false leaves out labels on inactive objects, so a text kept on a hidden label does not
    // count. Each match adds the comparison's 0 or 1 to n.
    for (const engine::Label* label : s.Find(screen)->GetComponentsInChildren<engine::Label>(false))
        n += label->text == text;
    return n;
}

// The scene keeps plain pointers to the store and the host, so both live here and outlast the
// ScreensScene that each test makes in its body. The log is also in place before that scene
// exists, so broadcasts made during launch are counted too. The stored first-death flag keeps
// these runs from counting as a player's first.
struct SuccessTest : testing::Test {
    engine::MemorySettingsStore store;
    TestHost host;
    MessageLog log;
    SuccessTest() { store.SetInt(GameController::GameController_FirstDead, 1); }
};

TEST_F(SuccessTest, TheNextButtonReactsOnlyAfterItsFade) {
    screens_test::InLanguage chinese(Language::Chinese);  // the game's own texts
    // The level has to be in the store before the scene is built on it. It also sets the score:
    // two rings at level 3 give 2 x 3 = 6.
    store.SetInt(ConstantVar::PlayerPrefs_CurrLevel, 3);
    ScreensScene s(store, &host);
    s.Frame();
    ScoreRings(2);
    s.Broadcast(ConstantVar::Messenger_GameSuccess);
    s.Wait(0.2f);
    EXPECT_EQ(Text(s, "UIRoot/SuccessUI/PassBanner/PassLevel01"), "关卡 3");
    // The label is read through the screen's own member, which works while its object is inactive;
    // Text goes by path and is meant for objects on show.
    EXPECT_EQ(s.Screen<SuccessUI>("SuccessUI")->level->text, "关卡 3") << "the label is kept, out of sight";
    // The banner's title and its glow under it are one text to the eye; no other line repeats it.
    EXPECT_EQ(Shown(s, "UIRoot/SuccessUI", "关卡 3"), 2) << "the banner only";
    EXPECT_EQ(Text(s, "UIRoot/SuccessUI/Score"), "6");
    EXPECT_FALSE(s.Active("UIRoot/SuccessUI/NextLevelBtn"));
    // This brings the time since the win to about 2.1 s: the button is already active but its fade
    // is not over, so the tap that follows must change nothing. Another 0.5 s lets the fade end,
    // and the same tap then opens the transition.
    s.Wait(1.9f);
    EXPECT_TRUE(s.Active("UIRoot/SuccessUI/NextLevelBtn"));
    s.Tap("NextLevelBtn");  // still fading in
    EXPECT_EQ(log.Count(ConstantVar::Messenger_OpenTransitionUI), 0);
    s.Wait(0.5f);
    s.Tap("NextLevelBtn");
    EXPECT_EQ(log.Count(ConstantVar::Messenger_OpenTransitionUI), 1);
    // The transition needs time before it starts the next level. The count is 2 because the log
    // has also heard the StartGame of the launch.
    s.Wait(1.0f);
    EXPECT_EQ(log.Count(ConstantVar::Messenger_StartGame), 2) << "the first run and the next level";
    EXPECT_TRUE(s.Screen<GameUI>("GameUI")->IsOpen());
    EXPECT_EQ(GameUI::CurrScore(), 6) << "the score carries over";
    EXPECT_EQ(s.Scores().back(), 6);
}

TEST_F(SuccessTest, WithTheRatePromptDueTheButtonWaitsForAnAnswer) {
    store.SetInt(ConstantVar::PlayerPrefs_CurrLevel, 5);  // the win makes it 6: the first milestone
    ScreensScene s(store, &host);
    s.Frame();
    s.Broadcast(ConstantVar::Messenger_GameSuccess);
    // The same 2.1 s that brings up the next-level button in an ordinary win brings up the prompt
    // here.
    s.Wait(2.1f);
    auto* rate = s.Screen<RateUI>("RateUI");
    ASSERT_TRUE(rate->IsOpen());
    EXPECT_EQ(s.scene.time().timeScale, 0.0f) << "the prompt pauses the game";
    // Wait counts unscaled time, so it ends even though the prompt holds timeScale at 0. Three
    // more seconds without a button show that it waits for an answer and not for a timer.
    s.Wait(3.0f);
    EXPECT_FALSE(s.Active("UIRoot/SuccessUI/NextLevelBtn"));
    s.Tap("RateYesBtn");
    EXPECT_FALSE(s.Active("UIRoot/RateUI/RateUIBg/Page1"));
    EXPECT_TRUE(s.Active("UIRoot/RateUI/RateUIBg/Page2"));
    s.Tap("RateBtn");
    EXPECT_EQ(host.ratings, 1);
    EXPECT_TRUE(s.Active("UIRoot/SuccessUI/NextLevelBtn"));
    // One wait covers two things: the prompt closes and the next-level button finishes its fade,
    // without which the tap below would be ignored.
    s.Wait(0.6f);
    EXPECT_FALSE(rate->IsOpen());
    s.Tap("NextLevelBtn");
    EXPECT_EQ(log.Count(ConstantVar::Messenger_OpenTransitionUI), 1);
}

TEST_F(SuccessTest, ADoubleTapOnAPromptActsOnce) {
    store.SetInt(ConstantVar::PlayerPrefs_CurrLevel, 5);
    ScreensScene s(store, &host);
    s.Frame();
    s.Broadcast(ConstantVar::Messenger_GameSuccess);
    s.Wait(2.1f);
    // Queued by hand because Tap runs a frame after its event; this way both taps arrive in one
    // frame. The third, a frame later, reaches a prompt that is already closing, and it must not
    // act again either.
    s.input.Queue(engine::InputEvent::MakeTap("RateCloseBtn"));
    s.input.Queue(engine::InputEvent::MakeTap("RateCloseBtn"));
    s.Frame();
    s.Tap("RateCloseBtn");
    EXPECT_EQ(log.Count(ConstantVar::Messenger_HideQueue), 1);
    EXPECT_EQ(log.Count(ConstantVar::Messenger_ClickRateBtn), 1);
}

TEST_F(SuccessTest, ClosingTheQuitPromptOverTheRatePromptLetsTheScreenGoOn) {
    store.SetInt(ConstantVar::PlayerPrefs_CurrLevel, 5);
    ScreensScene s(store, &host);
    s.Frame();
    s.Broadcast(ConstantVar::Messenger_GameSuccess);
    s.Wait(2.1f);
    // The back key opens the quit prompt above the rate prompt. Closing it releases the next-level
    // button, although the rate prompt beneath has had no answer.
    s.Back();
    s.Tap("QuitCloseBtn");
    EXPECT_TRUE(s.Active("UIRoot/SuccessUI/NextLevelBtn"));
    EXPECT_TRUE(s.Screen<RateUI>("RateUI")->IsOpen()) << "the rate prompt is still there";
    EXPECT_EQ(s.scene.time().timeScale, 0.0f) << "and still pauses the game";
}

TEST_F(SuccessTest, ReachingTheBestShowsTheNewBestBanner) {
    screens_test::InLanguage chinese(Language::Chinese);  // the game's own texts
    // A best of 2 is equalled by two rings at level 1, and a best of 5 is not reached. The store
    // belongs to the fixture, so the second pass starts with what the first left there, apart from
    // the best score set anew.
    for (int stored : {2, 5}) {
        SCOPED_TRACE(stored);
        store.SetInt(ConstantVar::PlayerPrefs_StoryBestScore, stored);
        ScreensScene s(store, &host);
        s.Frame();
        ScoreRings(2);
        s.Broadcast(ConstantVar::Messenger_GameSuccess);
        s.Wait(0.7f);
        // Equalling the old best counts as a new one, hence <= and not <.
        const bool newBest = stored <= 2;
        EXPECT_EQ(s.Active("UIRoot/SuccessUI/NewBest"), newBest);
        EXPECT_EQ(s.Active("UIRoot/SuccessUI/BestGroup"), !newBest);
        // The text is the larger of the old best and this run's 2: "2" in the first pass, "5" in
        // the second. It is set even though the label's object stays inactive.
        EXPECT_EQ(s.Screen<SuccessUI>("SuccessUI")->bestScoreLabel->text,
                  "最大:" + std::to_string(std::max(stored, 2)));
        EXPECT_FALSE(s.Active("UIRoot/SuccessUI/BestScoreLabel"))
            << "the best shows once, not in words again";
        if (newBest) {
            EXPECT_EQ(Text(s, "UIRoot/SuccessUI/NewBest/NewBestLabel01"), "2");
        }
    }
}

}  // namespace
