// The overlays between runs: the curtain (with and without an interstitial), the black fade that opens
// the skin gallery, the managed curtain and the veils around an ad.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/services/AdsController.h"
#include "game/ui/AdMaskTransit.h"
#include "game/ui/BlackMaskTransit.h"
#include "game/ui/TransitionUI.h"
#include "ui_screens_scene.h"

namespace {

using screens_test::MessageLog;
using screens_test::ScreensScene;
using screens_test::TestHost;

// The store, host and log outlive the scenes of a test. The log's counts therefore run on across
// the passes of a loop, which is why the looping tests take the StartGame count before they act
// and compare with that.
struct TransitionTest : testing::Test {
    engine::MemorySettingsStore store;
    TestHost host;
    MessageLog log;
    TransitionTest() {
        // Both values are set before a test body runs, so they are in the store when a scene is
        // built on it.
        store.SetInt(GameController::GameController_FirstDead, 1);
        store.SetInt(AdsController::Ads_IsFirstEnterGame, 0);
    }
    // How far the first position tween under the curtain has gone: 0 while the panel has not
    // moved, above 0 once it has. The lookup is not checked for null, so the scene must hold that
    // tween.
    float TopPanel(ScreensScene& s) {
        return s.Find("UIRoot/TransitionUI1")
            ->GetComponentInChildren<engine::TweenPosition>(true)
            ->tweenFactor();
    }
};

// Times the closing from both sides: after the same 0.15 s the panel must still stand at 0 when an
// ad is up, and must have moved when none is.
TEST_F(TransitionTest, WithAnInterstitialUpTheCurtainClosesAFifthOfASecondLater) {
    host.interstitialReady = true;
    ScreensScene s(store, &host);
    s.RunUntil(40.0f);
    s.Broadcast(ConstantVar::Messenger_OpenTransitionUI);
    EXPECT_TRUE(AdsController::Instance()->IsShowInterstitial());
    EXPECT_EQ(host.interstitialsAsked, 1);
    EXPECT_TRUE(s.Active("UIRoot/TransitionUI1/Curtain"));
    s.Wait(0.15f);
    EXPECT_EQ(TopPanel(s), 0.0f) << "waiting for the ad to settle";
    // This StartGame was logged before the panels moved. The curtain adds its own by 0.65 s after
    // the broadcast, which makes two.
    EXPECT_EQ(log.Count(ConstantVar::Messenger_StartGame), 1);
    s.Wait(0.5f);
    EXPECT_EQ(log.Count(ConstantVar::Messenger_StartGame), 2);
    s.Wait(0.5f);
    EXPECT_FALSE(s.Active("UIRoot/TransitionUI1/Curtain"));

    s.Broadcast(ConstantVar::Messenger_OpenTransitionUI);  // 1 s later: refused, the curtain goes at once
    EXPECT_FALSE(AdsController::Instance()->IsShowInterstitial());
    s.Wait(0.15f);
    EXPECT_GT(TopPanel(s), 0.0f);
}

TEST_F(TransitionTest, TheBlackFadeRunsItsCallbackOnceAtFullBlackAndSwallowsTouches) {
    ScreensScene s(store, &host);
    s.Frame();
    auto* camera = s.Find("UIRoot")->GetComponent<engine::UiCamera>();
    auto* mask = s.Find("UIRoot/BlackMaskTransit/BlackMask")->GetComponent<engine::Sprite>();
    int calls = 0;
    float alphaAtCall = 0.0f;
    bool tapAtCall = true;
    // The callback only records what it sees, since mask and touch state must be read at that very
    // moment. Both records start at values the checks below reject, so a callback that never ran
    // could not pass.
    BlackMaskTransit::Instance()->StartCor([&] {
        ++calls;
        alphaAtCall = mask->alpha();
        tapAtCall = camera->Tap("BallBtn");
    });
    s.Frame();
    EXPECT_FALSE(camera->Tap("SoundBtn")) << "covered while fading in";
    s.Wait(0.4f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(alphaAtCall, 1.0f);
    EXPECT_FALSE(tapAtCall) << "also in the frame of the callback";
    EXPECT_FALSE(camera->Tap("SoundBtn")) << "covered while fading out";
    s.Wait(0.4f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(mask->alpha(), 0.0f);
    // The same button now answers, so the refused taps above were the mask's doing and not a
    // missing button.
    EXPECT_TRUE(camera->Tap("SoundBtn"));
}

TEST_F(TransitionTest, TheBlackFadeCallbackRunsOnceEvenInOneLongFrame) {
    ScreensScene s(store, &host);
    s.Frame();
    // Raises the cap on a frame's time above 1 s, so that the frames below count in full. One such
    // frame is longer than the whole fade, which the test above sees finished in a little over 0.8
    // s.
    s.scene.time().maximumDeltaTime = 2.0f;
    int calls = 0;
    BlackMaskTransit::Instance()->StartCor([&] { ++calls; });
    s.Frame(1.0f);
    s.Frame(1.0f);
    s.Frame(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(BlackMaskTransit::Instance()->IsRunning());
}

TEST_F(TransitionTest, TheBallButtonOpensTheGalleryBehindTheFade) {
    ScreensScene s(store, &host);
    s.Frame();
    s.Tap("BallBtn");
    // The tap alone must not open the gallery; the message comes only once the fade has had time
    // to turn black.
    EXPECT_EQ(log.Count(ConstantVar::Messenger_OpenBallSkins), 0);
    s.Wait(0.4f);
    EXPECT_EQ(log.Count(ConstantVar::Messenger_OpenBallSkins), 1);
}

TEST_F(TransitionTest, TheManagedCurtainWaitsForTheAdAndStartsTheRunWhenOpen) {
    for (bool ad : {false, true}) {
        SCOPED_TRACE(ad ? "with an ad" : "without");
        // Hides the fixture's host, so each pass has its own ad state and count of requests.
        TestHost host;
        host.interstitialReady = ad;
        ScreensScene s(store, &host);
        s.RunUntil(40.0f);
        auto* curtain = s.Screen<TransitionUI>("TransitionUI");
        const int starts = log.Count(ConstantVar::Messenger_StartGame);
        curtain->Init();
        s.Wait(0.5f);
        EXPECT_EQ(s.Active("UIRoot/TransitionUI/Loading"), ad) << "the dots blink while the ad is up";
        if (ad) {
            // Far longer than the curtain needs without an ad: only the close call below may let
            // it go on.
            s.Wait(2.0f);
            EXPECT_EQ(log.Count(ConstantVar::Messenger_StartGame), starts);
            Platform::OnInterstitialAdClosed("");
        }
        s.Wait(0.6f);
        EXPECT_EQ(log.Count(ConstantVar::Messenger_StartGame), starts + 1);
        EXPECT_FALSE(curtain->IsOpen());
    }
}

TEST_F(TransitionTest, TheVeilsAroundAnAdStartTheRunOnce) {
    for (bool white : {true, false}) {
        SCOPED_TRACE(white ? "white" : "black");
        TestHost host;
        host.interstitialReady = true;
        ScreensScene s(store, &host);
        s.RunUntil(40.0f);
        const int starts = log.Count(ConstantVar::Messenger_StartGame);
        // Fetched anew in each pass, because each pass builds its own scene.
        AdMaskTransit* veil = AdMaskTransit::Instance();
        veil->StartCor_Without(white);
        EXPECT_TRUE(veil->currMask->colliderEnabled);
        s.Wait(0.5f);
        EXPECT_EQ(host.interstitialsAsked, white ? 1 : 0) << "only the white veil asks for an ad";
        if (white) {
            EXPECT_EQ(log.Count(ConstantVar::Messenger_StartGame), starts);
            Platform::OnInterstitialAdClosed("");
        }
        // The black veil has had 1.1 s in all by the end of this wait, the white one 0.6 s since
        // its ad closed.
        s.Wait(0.6f);
        EXPECT_EQ(log.Count(ConstantVar::Messenger_StartGame), starts + 1);
        EXPECT_FALSE(veil->currMask->colliderEnabled);
        EXPECT_EQ(veil->currMask->alpha(), 0.0f);
    }
}

}  // namespace
