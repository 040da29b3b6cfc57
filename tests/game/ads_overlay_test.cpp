// The dev host's simulated ads on screen: a card over everything with the seconds left, a skip button for
// the rewarded video, and no touch getting through while an ad is up.
#include <gtest/gtest.h>

#include "engine/ui/UiCamera.h"
#include "engine/ui/widgets/Label.h"
#include "game/services/DevHost.h"
#include "ui_screens_scene.h"

namespace {

using screens_test::MessageLog;
using screens_test::ScreensScene;

// Short ad lengths keep the waits below brief, and the fixed clock gives every run the same wall
// time.
DevHost::Options Quick() {
    DevHost::Options o;
    o.readyDelay = 0.5f;
    o.videoLength = 2.0f;
    o.interstitialLength = 1.0f;
    o.clock = [] { return int64_t{1551787200}; };
    return o;
}

std::string Text(ScreensScene& s, const char* path) {
    return s.Find(path)->GetComponent<engine::Label>()->text;
}

TEST(AdOverlay, TheVideoShowsItsCountdownAndCanBeSkipped) {
    engine::MemorySettingsStore store;
    // The scene is handed pointers to the store and the host, so both are declared before it and
    // outlive it.
    DevHost host(Quick());
    MessageLog log;
    ScreensScene s(store, &host);
    // 0.6 s is just past the 0.5 s readyDelay, after which a video counts as ready.
    s.Wait(0.6f);
    ASSERT_TRUE(Platform::IsVideoAdsReady());
    // A finished video of type 0 broadcasts the revive message, as the next test shows, so the
    // zero count at the end means the reward was withheld.
    Platform::VideoAdsType = 0;
    Platform::ShowVideoAds();
    s.Frame();
    EXPECT_TRUE(s.Active("UIRoot/AdOverlay/Overlay"));
    EXPECT_EQ(Text(s, "UIRoot/AdOverlay/Overlay/Title"), "Rewarded video");
    EXPECT_EQ(Text(s, "UIRoot/AdOverlay/Overlay/Countdown"), "2 s");
    auto* camera = s.Find("UIRoot")->GetComponent<engine::UiCamera>();
    EXPECT_FALSE(camera->Tap("SoundBtn")) << "the ad covers the game";
    // About 0.9 s of the 2 s video remain after this, yet the label reads 1 s; cutting off the
    // fraction would give 0 s.
    s.Wait(1.1f);
    EXPECT_EQ(Text(s, "UIRoot/AdOverlay/Overlay/Countdown"), "1 s");
    s.Tap("AdSkipBtn");
    s.Frame();
    EXPECT_FALSE(s.Active("UIRoot/AdOverlay/Overlay"));
    EXPECT_EQ(log.Count(ConstantVar::Messenger_AdsSkip), 1);
    EXPECT_EQ(log.Count(ConstantVar::Messenger_Revive), 0) << "a skipped video gives nothing";
}

TEST(AdOverlay, AWatchedVideoContinuesAndAnInterstitialHasNoSkip) {
    engine::MemorySettingsStore store;
    DevHost host(Quick());
    MessageLog log;
    ScreensScene s(store, &host);
    s.Wait(0.6f);
    Platform::VideoAdsType = 0;
    Platform::ShowVideoAds();
    // Longer than the 2 s video, so it ends by itself without a skip.
    s.Wait(2.2f);
    EXPECT_EQ(log.Count(ConstantVar::Messenger_Revive), 1);
    EXPECT_FALSE(s.Active("UIRoot/AdOverlay/Overlay"));

    s.Wait(0.6f);
    Platform::ShowAdsInterstitial();
    s.Frame();
    EXPECT_EQ(Text(s, "UIRoot/AdOverlay/Overlay/Title"), "Advertisement");
    EXPECT_FALSE(s.Active("UIRoot/AdOverlay/Overlay/AdSkipBtn"));
    s.Wait(1.2f);
    EXPECT_EQ(log.Count(ConstantVar::Messenger_CloseInterstitialAd), 1);
    EXPECT_FALSE(s.Active("UIRoot/AdOverlay/Overlay"));
    const auto events = s.ScreenEvents();
    // One show for the video and one for the interstitial, each matched by a hide.
    EXPECT_EQ(screens_test::CountOf(events, "AdOverlay+"), 2);
    EXPECT_EQ(screens_test::CountOf(events, "AdOverlay-"), 2);
}

}  // namespace
