// The HUD: the score rule (the first of every five pass events scores, by streak, times the level in
// story mode), the floating "+N", the new-best toast, and the score across a death, a continue and a win.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "engine/ui/widgets/Label.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/ui/GoalLabel.h"
#include "ui_screens_scene.h"

namespace {

using screens_test::ScreensScene;

// Sends one pass event to the listening scene. The streak counts from 0, and the messenger is
// shared by the whole program, so the tests keep one scene alive at a time.
void Pass(int streak) {
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, streak);
}

// The first-death flag is set before a scene is built, so a fail message in these tests takes the
// usual path to the fail screen.
struct HudTest : testing::Test {
    engine::MemorySettingsStore store;
    HudTest() { store.SetInt(GameController::GameController_FirstDead, 1); }
};

// In story mode a scoring event adds (streak / 5 + 1) x level, with whole-number division. In
// level 3, streaks 0 to 9 score at the first and sixth event: 3 x 1, then 3 x 2, which makes 9. A
// streak of 14 in level 2 gives (2 + 1) x 2 = 6. Endless mode adds streak + 1 for each pass: 1,
// then 3, then 6.
TEST_F(HudTest, OnlyTheFirstOfEveryFivePassEventsScores) {
    struct Case {
        const char* name;
        int level;
        GameType type;
        std::vector<int> streaks;  // one pass event each
        std::vector<int> scores;   // the score after each scoring event
    } cases[] = {
        {"a ring without streak in level 1", 1, GameType::Story, {0, 1, 2, 3, 4}, {1}},
        {"two rings in a row in level 3", 3, GameType::Story, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {3, 9}},
        {"a streak of 10 in level 3 scores 9", 3, GameType::Story, {10}, {9}},
        {"a streak of 14 still counts two rings", 2, GameType::Story, {14}, {6}},
        // An endless ring has no trigger rings: every pass is a ring, and its streak counts rings.
        {"endless mode scores every pass and ignores the level", 7, GameType::Endless, {0, 1, 2}, {1, 3, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.SetInt(ConstantVar::PlayerPrefs_CurrLevel, c.level);
        ScreensScene s(store);
        // The type is a static, set after the scene is built and before its first frame, in which
        // the run starts.
        GameController::currGameType = c.type;
        s.Frame();
        for (int streak : c.streaks) Pass(streak);
        EXPECT_EQ(s.Scores(), c.scores);
        EXPECT_EQ(GameUI::CurrScore(), c.scores.back());
    }
    // The last case leaves the static on endless, which would carry over into later tests.
    GameController::currGameType = GameType::Story;
}

TEST_F(HudTest, EachScoringRingFloatsItsPointsAndTheLabelGoesBackToItsPool) {
    store.SetInt(ConstantVar::PlayerPrefs_CurrLevel, 4);
    ScreensScene s(store);
    s.Frame();
    // The run's first pass scores: a streak of 5 in level 4 gives (5 / 5 + 1) x 4 = 8, shown both
    // on the floating label and in the total.
    Pass(5);
    engine::GameObject* top = s.Find("UIRoot/GameUI/TopUI");
    ASSERT_NE(top, nullptr);
    auto labels = top->GetComponentsInChildren<GoalLabel>();
    // Stops the test here if no label was spawned, since labels[0] is read next.
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->scoreUILabel->text, "+8");
    EXPECT_EQ(s.Find("UIRoot/GameUI/ScoreCon/Score")->GetComponent<engine::Label>()->text, "8");
    s.Wait(3.1f);
    EXPECT_TRUE(top->GetComponentsInChildren<GoalLabel>().empty()) << "despawned after 3 s";
}

// The toast is judged by its alpha: 0 means that nothing of it is seen.
float BannerAlpha(ScreensScene& s) {
    return s.Find("UIRoot/Toast/NewBest")->GetComponent<engine::Widget>()->alpha();
}

// Level 1 with streaks below 5 gives one point per five passes. The eleventh pass brings the score
// to 3, the first value above the stored 2, and that is when the toast appears.
TEST_F(HudTest, TheNewBestToastShowsOnceWhenTheRunPassesTheStoredBest) {
    store.SetInt(ConstantVar::PlayerPrefs_StoryBestScore, 2);
    ScreensScene s(store);
    s.Frame();
    Pass(0);
    Pass(1);
    Pass(2);
    Pass(3);
    Pass(4);  // score 1
    Pass(0);  // score 2: equal is not above
    s.Frames(2);
    EXPECT_EQ(BannerAlpha(s), 0.0f);
    // Passes seven to ten finish the second group of five without scoring, so the next pass is
    // again the first of a group.
    for (int i = 0; i < 4; ++i) Pass(i + 1);
    Pass(0);  // score 3
    s.Frames(2);
    EXPECT_GT(BannerAlpha(s), 0.5f);
    s.Wait(2.5f);
    EXPECT_EQ(BannerAlpha(s), 0.0f);
    // Fifteen more passes hold three scoring ones and take the score from 3 to 6. It stays above
    // the stored best, yet the toast must not return in this run.
    for (int ring = 0; ring < 3; ++ring) {
        for (int i = 0; i < 5; ++i) Pass(i);
    }
    s.Frames(2);
    EXPECT_EQ(BannerAlpha(s), 0.0f) << "once per run";
}

// The score of 1 is above an empty record too, so the toast needs a stored best and not just a
// higher score.
TEST_F(HudTest, APlayerWithoutABestNeverSeesTheToast) {
    ScreensScene s(store);
    s.Frame();
    for (int i = 0; i < 5; ++i) Pass(i);
    s.Frames(2);
    EXPECT_EQ(BannerAlpha(s), 0.0f);
}

TEST_F(HudTest, TheFirstPassHidesTheStartState) {
    ScreensScene s(store);
    s.Frame();
    EXPECT_TRUE(s.Active("UIRoot/GameUI/BestTittle"));
    EXPECT_TRUE(s.Active("UIRoot/GameUI/SlideGuide"));
    EXPECT_TRUE(s.Active("UIRoot/GameUI/BottomButtons/BallBtn"));
    EXPECT_TRUE(s.Active("UIRoot/GameUI/ScoreCon/BestIcon/Best"));
    // The checks follow without a frame, so the start state must be gone by the time the broadcast
    // returns.
    Pass(0);
    EXPECT_FALSE(s.Active("UIRoot/GameUI/BestTittle"));
    EXPECT_FALSE(s.Active("UIRoot/GameUI/SlideGuide"));
    // In play the score stands alone: no best line beside it, whatever the HUD holds.
    for (const engine::Label* label : s.Find("UIRoot/GameUI")->GetComponentsInChildren<engine::Label>(false))
        EXPECT_EQ(label->text.find("Best"), std::string::npos) << label->gameObject()->name();
    EXPECT_EQ(s.Find("UIRoot/GameUI/ScoreCon/Score")->GetComponent<engine::Label>()->text, "1");
}

TEST_F(HudTest, TheFirstDragHidesTheStartStateUnlessAHudButtonIsHeld) {
    ScreensScene s(store);
    s.Frame();
    // Set by hand in place of a real press. While it is true a turn message does not count as the
    // player's first drag; cleared, the same message hides the start state. Being static, it must
    // also end up false for later tests.
    GameUI::isPressGameUIBtn = true;
    s.Broadcast(ConstantVar::Messenger_TurnCylinder);
    EXPECT_TRUE(s.Active("UIRoot/GameUI/BestTittle"));
    GameUI::isPressGameUIBtn = false;
    s.Broadcast(ConstantVar::Messenger_TurnCylinder);
    EXPECT_FALSE(s.Active("UIRoot/GameUI/BestTittle"));
    EXPECT_FALSE(s.Active("UIRoot/GameUI/SoundHold"));
}

TEST_F(HudTest, HoldingAHudButtonHoldsTheTower) {
    ScreensScene s(store);
    s.Frame();
    engine::GameObject* sound = s.Find("UIRoot/GameUI/SoundHold/SoundBtn");
    ASSERT_NE(sound, nullptr);
    auto* camera = s.Find("UIRoot")->GetComponent<engine::UiCamera>();
    // The camera takes presses in screen coordinates, so the button's world position is converted
    // first.
    const engine::Vector2 at =
        s.Find("UIRoot")->GetComponent<engine::UiRoot>()->WorldToScreenPoint(sound->transform()->position());
    // The hold belongs to finger 3, which pressed first. Finger 4 can press and lift at the same
    // spot without ending it; it ends when finger 3 lifts.
    camera->Press(3, at);
    EXPECT_TRUE(GameUI::IsPressGameUIBtn());
    camera->Press(4, at);  // a second finger changes nothing
    camera->Release(4, at);
    EXPECT_TRUE(GameUI::IsPressGameUIBtn());
    camera->Release(3, at);
    EXPECT_FALSE(GameUI::IsPressGameUIBtn());
}

TEST_F(HudTest, ADeathStoresTheBestAndAContinueRestoresTheScore) {
    ScreensScene s(store);
    s.Frame();
    // Ten passes are two full groups of five with one point each. The next pass therefore opens a
    // new group, which is why the single pass after the revive takes the score from 2 to 3.
    for (int i = 0; i < 10; ++i) Pass(i % 5);
    ASSERT_EQ(GameUI::CurrScore(), 2);
    // Starts the counter at its upper limit, so the revive below would push it to 51 if the cap
    // were missing.
    GameController::continueTimesAGame = 50;
    s.Broadcast(ConstantVar::Messenger_GameFail);
    // The best is written while the fail message is handled, not when the run is later given up.
    EXPECT_EQ(PlayerPrefsManger::BESTSCORE_STORY(), 2);
    s.Frames(30);
    s.Broadcast(ConstantVar::Messenger_Revive);
    EXPECT_EQ(GameUI::CurrScore(), 2) << "the score of the moment of death";
    EXPECT_EQ(GameController::continueTimesAGame, 50) << "capped";
    EXPECT_FALSE(s.Active("UIRoot/GameUI/BestTittle"));
    Pass(0);
    EXPECT_EQ(GameUI::CurrScore(), 3);
}

// The same start message has two outcomes. After a win it keeps the score of 1 and leaves the
// start state hidden; after a death it clears the score.
TEST_F(HudTest, AfterAWinTheNextLevelKeepsTheScoreAndSkipsTheStartState) {
    screens_test::InLanguage chinese(Language::Chinese);  // the game's own texts
    ScreensScene s(store);
    s.Frame();
    for (int i = 0; i < 5; ++i) Pass(i);
    s.Broadcast(ConstantVar::Messenger_GameSuccess);
    EXPECT_EQ(PlayerPrefsManger::CURRLEVEL(), 2);
    s.Broadcast(ConstantVar::Messenger_StartGame);
    EXPECT_EQ(GameUI::CurrScore(), 1);
    EXPECT_FALSE(s.Active("UIRoot/GameUI/BestTittle"));
    EXPECT_FALSE(s.Active("UIRoot/GameUI/BottomButtons/BallBtn"));
    EXPECT_EQ(s.Find("UIRoot/GameUI/Level")->GetComponent<engine::Label>()->text, "关卡 2");
    // One scoring pass in level 2 adds 1 x 2 to the point kept from level 1, which makes 3.
    for (int i = 0; i < 5; ++i) Pass(i);
    EXPECT_EQ(GameUI::CurrScore(), 3) << "level 2 rings score 2";
    s.Broadcast(ConstantVar::Messenger_GameFail);
    s.Broadcast(ConstantVar::Messenger_StartGame);
    EXPECT_EQ(GameUI::CurrScore(), 0) << "a restart starts from nothing";
}

// A stored 1 selects group B and 0 the other group. The two differ in the wording and in the
// spaces around the colon, so the texts are compared whole.
TEST_F(HudTest, TheBestLabelFollowsTheAbGroup) {
    screens_test::InLanguage chinese(Language::Chinese);  // the game's own texts
    for (bool groupB : {false, true}) {
        // The group is stored before the scene is built, and each pass builds a new scene to read
        // it.
        store.SetInt(ABTest::ABTest_CurrType, groupB ? 1 : 0);
        store.SetInt(ConstantVar::PlayerPrefs_StoryBestScore, 42);
        ScreensScene s(store);
        s.Frame();
        EXPECT_EQ(s.Find("UIRoot/GameUI/ScoreCon/BestIcon/Best")->GetComponent<engine::Label>()->text,
                  groupB ? "最高 : 42" : "最大:42");
    }
}

}  // namespace
