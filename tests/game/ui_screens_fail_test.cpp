// The fail screen: the continue offer (only while a video is ready, once per run, for 5 s), the restart
// button after 3 s, the restart curtain, and what the screen shows.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/ui/DeadUI.h"
#include "game/ui/TipMask.h"
#include "ui_screens_scene.h"

namespace {

using screens_test::MessageLog;
using screens_test::ScoreRings;
using screens_test::ScreensScene;
using screens_test::TestHost;

// Fixture for a player who has died before. The constructor sets the first-death flag before a
// test body builds its ScreensScene, so Messenger_GameFail leads to the fail screen and not to the
// tip mask. Store and host are members, so they outlive the scene that a test creates on its
// stack.
struct FailTest : testing::Test {
    engine::MemorySettingsStore store;
    TestHost host;
    FailTest() { store.SetInt(GameController::GameController_FirstDead, 1); }

    // A run that dies with `rings` rings scored, its fail screen built.
    void Die(ScreensScene& s, int rings = 2) {
        // The rings must be scored before the fail message, because the death itself compares the
        // score with the stored best and saves it.
        ScoreRings(rings);
        s.Broadcast(ConstantVar::Messenger_GameFail);
        // 0.45 s is just past the 0.4 s build delay, so the screen exists while its 3 s and 5 s
        // timers have barely begun.
        s.Wait(0.45f);
    }
};

TEST_F(FailTest, WithoutAReadyVideoOnlyRestartIsOffered) {
    ScreensScene s(store, &host);
    s.Frame();
    Die(s);
    EXPECT_FALSE(s.Active("UIRoot/DeadUI/ContinueBtn"));
    EXPECT_TRUE(s.Active("UIRoot/DeadUI/RestartBtn")) << "at once";
    EXPECT_EQ(host.bannersShown, 1);
}

// The checks fall at about 0.2, 0.45, 2.45, 3.45 and 5.45 s after the death. The button timers
// count from the build at 0.4 s, so restart is due near 3.4 s and the offer ends near 5.4 s.
TEST_F(FailTest, AReadyVideoIsOfferedForFiveSecondsAndRestartComesAfterThree) {
    host.videoReady = true;
    ScreensScene s(store, &host);
    s.Frame();
    s.Broadcast(ConstantVar::Messenger_GameFail);
    s.Wait(0.2f);
    EXPECT_FALSE(s.Active("UIRoot/DeadUI/CenterUI")) << "built after 0.4 s";
    s.Wait(0.25f);
    EXPECT_TRUE(s.Active("UIRoot/DeadUI/ContinueBtn"));
    EXPECT_FALSE(s.Active("UIRoot/DeadUI/RestartBtn"));
    s.Wait(2.0f);
    // About 2.05 of the 5 s have passed since the build, which leaves 1 - 2.05 / 5 = 0.59 of the
    // ring. Counting from the death would give 0.51, outside the tolerance.
    const float fill = s.Find("UIRoot/DeadUI/ContinueBtn/Timer")->GetComponent<engine::Sprite>()->fillAmount;
    EXPECT_NEAR(fill, 0.6f, 0.05f) << "the ring counts down";
    s.Wait(1.0f);
    EXPECT_TRUE(s.Active("UIRoot/DeadUI/RestartBtn"));
    EXPECT_TRUE(s.Active("UIRoot/DeadUI/ContinueBtn")) << "both for a while";
    s.Wait(2.0f);
    EXPECT_FALSE(s.Active("UIRoot/DeadUI/ContinueBtn"));
}

// Before the screen builds (its first 0.4 s) the player still sees the scene where the ball died: the
// screen shows nothing but its almost clear mask, whether a continue will be offered or not.
TEST_F(FailTest, NothingShowsBeforeTheScreenBuilds) {
    for (bool video : {false, true}) {
        SCOPED_TRACE(video);
        // Set before the scene is built and before either death, so both runs of this pass see the
        // same video state.
        host.videoReady = video;
        ScreensScene s(store, &host);
        s.Frame();
        Die(s);
        // Brings the time since the death to about 3.45 s. With a video ready the restart button
        // comes 3 s after the build, so an earlier tap would find no button.
        s.Wait(3.0f);
        s.Tap("RestartBtn");  // a second run, whose death shows the buttons of the first again
        // The tap may leave the curtain still moving or the HUD already open. Either one proves
        // that the restart was accepted.
        ASSERT_TRUE(s.Screen<GameUI>("GameUI")->IsOpen() || s.Active("UIRoot/TransitionUI1/Curtain"));
        s.Wait(1.0f);
        s.Broadcast(ConstantVar::Messenger_GameFail);
        // At 60 frames a second, 20 frames last 0.33 s and end before the 0.4 s build. The check
        // stands ahead of Frame, so the first pass looks at the screen as the fail message left
        // it, before any update.
        for (int frame = 0; frame < 20; ++frame) {
            for (engine::Widget* w : s.Find("UIRoot/DeadUI")->GetComponentsInChildren<engine::Widget>()) {
                // Plain widgets draw nothing themselves, so their alpha is of no interest here;
                // sprites and labels are what a player could see.
                const bool draws = dynamic_cast<engine::Sprite*>(w) || dynamic_cast<engine::Label*>(w);
                if (!draws || !w->isActiveAndEnabled()) continue;
                // The limit lets the mask's alpha of about 0.01 through and catches a button or
                // label left visible by the first run.
                EXPECT_LE(w->FinalAlpha(), 0.011f) << w->gameObject()->name() << " " << frame;
            }
            s.Frame();
        }
        s.Wait(0.2f);
        EXPECT_TRUE(s.Active(video ? "UIRoot/DeadUI/ContinueBtn" : "UIRoot/DeadUI/RestartBtn"))
            << "then built";
    }
}

// Two deaths in one run, then a restart and a third death. The offer is used up by the first
// continue, stays away for the second death and returns with the new run.
TEST_F(FailTest, TheContinueIsOfferedOncePerRun) {
    host.videoReady = true;
    ScreensScene s(store, &host);
    s.Frame();
    Die(s, 3);
    s.Tap("ContinueBtn");
    s.Tap("ContinueBtn");  // already used: nothing
    EXPECT_EQ(host.videosShown, 1);
    EXPECT_EQ(Platform::VideoAdsType, 0);
    // The revive happens inside this callback: the HUD is open and the 3 points are back with no
    // frame in between.
    Platform::VideoAdsClosedCallBack("video");  // the host: the video was watched
    EXPECT_TRUE(s.Screen<GameUI>("GameUI")->IsOpen());
    EXPECT_EQ(GameUI::CurrScore(), 3);
    ScoreRings(1);
    s.Broadcast(ConstantVar::Messenger_GameFail);
    s.Wait(0.45f);
    EXPECT_FALSE(s.Active("UIRoot/DeadUI/ContinueBtn")) << "a second death in the run";
    // With no offer to make, restart does not wait its 3 s, which is why it can be tapped 0.45 s
    // after this death.
    EXPECT_TRUE(s.Active("UIRoot/DeadUI/RestartBtn"));

    s.Tap("RestartBtn");
    // Lets the curtain close and the next run start; dying earlier would still belong to the old
    // run.
    s.Wait(1.0f);
    Die(s);
    EXPECT_TRUE(s.Active("UIRoot/DeadUI/ContinueBtn")) << "a new run may continue again";
}

// Uses no fixture, so the store lacks the first-death flag and the first death opens the tip mask.
// Tapping the mask continues the run without a video, and the second death then gets no offer
// although a video is ready.
TEST(FailScreen, TheFreeContinueOfTheFirstDeathCountsAsTheRunsContinue) {
    engine::MemorySettingsStore store;
    TestHost host;
    host.videoReady = true;
    ScreensScene s(store, &host);
    s.Frame();
    s.Broadcast(ConstantVar::Messenger_GameFail);
    s.Wait(2.1f);
    s.Tap("TipMask/Mask");
    ASSERT_FALSE(TipMask::Instance()->GetIsOpen());
    s.Broadcast(ConstantVar::Messenger_GameFail);
    s.Wait(0.45f);
    EXPECT_TRUE(s.Screen<DeadUI>("DeadUI")->IsOpen());
    EXPECT_FALSE(s.Active("UIRoot/DeadUI/ContinueBtn"));
}

// A skipped video must not revive: the log holds no Messenger_Revive, the fail screen stays open,
// and restart still arrives once its 3 s have passed.
TEST_F(FailTest, ASkippedVideoLeavesTheScreenWithRestart) {
    host.videoReady = true;
    MessageLog log;
    ScreensScene s(store, &host);
    s.Frame();
    Die(s);
    s.Tap("ContinueBtn");
    Platform::VideoAdsSkippedCallBack("video");
    s.Wait(3.0f);
    EXPECT_TRUE(s.Screen<DeadUI>("DeadUI")->IsOpen());
    EXPECT_TRUE(s.Active("UIRoot/DeadUI/RestartBtn"));
    EXPECT_EQ(log.Count(ConstantVar::Messenger_Revive), 0);
}

// Records where the curtain's top panel is when the next run starts.
struct StartProbe {
    // Not owned: it points at a component of the scene, so the probe may be used only while that
    // scene lives.
    engine::TweenPosition* top = nullptr;
    std::vector<float> topAtStart;
    // A factor of 1 means the tween has reached its end, here the closed curtain. One entry is
    // added per start message, so the vector's size also counts the runs started.
    void OnStart() { topAtStart.push_back(top->tweenFactor()); }
};

TEST_F(FailTest, RestartClosesTheCurtainAndStartsExactlyOneRun) {
    ScreensScene s(store, &host);
    s.Frame();
    Die(s);
    StartProbe probe;
    probe.top = s.Find("UIRoot/TransitionUI1")->GetComponentInChildren<engine::TweenPosition>(true);
    ASSERT_NE(probe.top, nullptr);
    // Added after the first frame has started the first run, so the probe counts only starts
    // caused by the restart.
    Messenger::AddListener(ConstantVar::Messenger_StartGame, &probe, &StartProbe::OnStart);
    // A double tap in one frame and another press in the next.
    s.input.Queue(engine::InputEvent::MakeTap("RestartBtn"));
    s.input.Queue(engine::InputEvent::MakeTap("RestartBtn"));
    s.Frame();
    s.Tap("RestartBtn");
    EXPECT_TRUE(probe.topAtStart.empty()) << "not while the curtain is still closing";
    // Three presses still hide the banner once.
    EXPECT_EQ(host.bannersHidden, 1) << "restart hides the banner";
    s.Wait(1.0f);
    // Removed before the ASSERT below, since a failing ASSERT returns from the test and would
    // leave the messenger holding a pointer to a dead local.
    Messenger::RemoveListener(ConstantVar::Messenger_StartGame, &probe, &StartProbe::OnStart);
    ASSERT_EQ(probe.topAtStart.size(), 1u);
    EXPECT_FLOAT_EQ(probe.topAtStart[0], 1.0f) << "the curtain is fully closed";
    EXPECT_TRUE(s.Screen<GameUI>("GameUI")->IsOpen());
    EXPECT_EQ(GameUI::CurrScore(), 0);
    EXPECT_FALSE(s.Active("UIRoot/TransitionUI1/Curtain")) << "and open again";
}

// 0.567 gives 56 and not 57 because the fraction is cut off, and 1.0 is held at 99.
TEST(FailScreen, TheProgressShowsAtMost99AndIsTruncated) {
    screens_test::InLanguage chinese(Language::Chinese);  // the game's own texts
    struct Case {
        float process;
        const char* text;
    } cases[] = {{0.0f, "0% 完成度"}, {0.567f, "56% 完成度"}, {0.999f, "99% 完成度"}, {1.0f, "99% 完成度"}};
    for (const Case& c : cases) EXPECT_EQ(DeadUI::ProgressText(DeadUI::ShownProgress(c.process)), c.text);
}

// With 2 stored, a run of 2 ties and shows the new-best mark; with 3 stored it falls short and
// shows the best icon. The HUD toast is stricter: there an equal score is not enough.
TEST_F(FailTest, ARunThatTiesTheBestCountsAsANewBest) {
    screens_test::InLanguage chinese(Language::Chinese);  // the game's own texts
    for (int stored : {2, 3}) {
        SCOPED_TRACE(stored);
        // Written before the scene exists, so the run that starts in the first frame already has
        // this best to compare with.
        store.SetInt(ConstantVar::PlayerPrefs_StoryBestScore, stored);
        ScreensScene s(store, &host);
        s.Frame();
        Die(s, 2);
        const bool newBest = stored == 2;
        EXPECT_EQ(s.Active("UIRoot/DeadUI/CenterUI/NewBest"), newBest);
        EXPECT_EQ(s.Active("UIRoot/DeadUI/CenterUI/BestIcon"), !newBest);
        EXPECT_EQ(s.Find("UIRoot/DeadUI/CenterUI/Best")->GetComponent<engine::Label>()->text,
                  "最大:" + std::to_string(stored));
        EXPECT_EQ(s.Find("UIRoot/DeadUI/CenterUI/Score")->GetComponent<engine::Label>()->text, "2");
    }
}

// The revive follows the fail message without a frame between, so the build is still pending when
// the screen closes. Waiting 1 s goes well past 0.4 s, when a build that was not cancelled would
// have shown the banner.
TEST_F(FailTest, ARestartBeforeTheScreenIsBuiltLeavesNoBannerBehind) {
    ScreensScene s(store, &host);
    s.Frame();
    s.Broadcast(ConstantVar::Messenger_GameFail);
    s.Broadcast(ConstantVar::Messenger_Revive);  // the screen closes within its first 0.4 s
    s.Wait(1.0f);
    EXPECT_EQ(host.bannersShown, 0);
}

}  // namespace
