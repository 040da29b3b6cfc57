// The interstitial pacing: the first-launch delay, the 30 s gap, the third request in a row, and a
// request that finds no ad ready; the banner watch.
#include <gtest/gtest.h>

#include <vector>

#include "game/services/AdsController.h"
#include "game/services/FlurryManager.h"
#include "ui_screens_scene.h"

namespace {

using screens_test::ScreensScene;
using screens_test::TestHost;

// Analytics titles and names as "title/name".
struct Events {
    std::vector<std::string> seen;
    // The observer is process-wide and captures this object's address, so the destructor has to
    // remove it before the object goes.
    Events() {
        Platform::SetAnalyticsObserver([this](std::string_view t, std::string_view n, std::string_view) {
            seen.push_back(std::string(t) + "/" + std::string(n));
        });
    }
    ~Events() { Platform::SetAnalyticsObserver({}); }
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(seen.begin(), seen.end(), e));
    }
};

// One call of ShowFullScreenAd; the times within a case ascend, since the same scene's clock runs
// on from one request to the next.
struct Request {
    float at;    // game clock, seconds
    bool ready;  // the host has an interstitial
    bool shown;  // expected: the request put one on screen
};

struct PacingCase {
    const char* name;
    bool firstLaunch;
    std::vector<Request> requests;
};

// Each case plays its requests on one fresh scene. In the third, an ad at 100 s is followed by
// refusals at 110 and 120 s; the request at 125 s passes although just 25 s have gone by, because
// it is the third in a row. The refusal at 126 s then shows that the count began anew.
TEST(AdsPacing, InterstitialRequestsFollowTheRules) {
    const PacingCase cases[] = {
        {"first launch: the first half minute is dropped without counting",
         true,
         {{10, true, false}, {20, true, false}, {35, true, true}}},
        {"later launch: the third request in a row passes",
         false,
         {{5, true, false}, {8, true, false}, {12, true, true}}},
        {"after an ad: two refused, the third passes, then the count starts again",
         false,
         {{100, true, true}, {110, true, false}, {120, true, false}, {125, true, true}, {126, true, false}}},
        {"after an ad: 30 s later a request passes on time and resets the count",
         false,
         {{100, true, true},
          {110, true, false},
          {131, true, true},
          {132, true, false},
          {133, true, false},
          {134, true, true}}},
        {"no ad ready: nothing changes, so the next request passes as well",
         false,
         {{50, false, false}, {51, true, true}}},
        {"first launch: a request past the delay with no ad ready leaves the count alone",
         true,
         {{40, false, false}, {41, true, true}, {42, true, false}}},
    };
    for (const PacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::MemorySettingsStore store;
        // A stored 0 marks a later launch and a missing key a first one; it is written before the
        // scene because the controller looks at it when it starts.
        if (!c.firstLaunch) store.SetInt(AdsController::Ads_IsFirstEnterGame, 0);
        TestHost host;
        Events events;
        ScreensScene s(store, &host);
        AdsController* ads = AdsController::Instance();
        ASSERT_NE(ads, nullptr);
        EXPECT_EQ(store.HasKey(AdsController::Ads_IsFirstEnterGame), true);
        int asked = 0, shown = 0;
        for (const Request& r : c.requests) {
            s.RunUntil(r.at);
            host.interstitialReady = r.ready;
            ads->ShowFullScreenAd();
            shown += r.shown;
            EXPECT_EQ(ads->IsShowInterstitial(), r.shown) << "request at " << r.at << " s";
            // A request that gets past the pacing reaches the host even when it has nothing ready.
            const bool passed = r.shown || !r.ready;
            // Counting this way means a row with ready false has to be one the pacing lets
            // through. In the fifth case the host is asked twice, at 50 and 51 s, but one ad is
            // shown.
            if (passed) ++asked;
        }
        EXPECT_EQ(events.Count("Ads/Interstial"), shown);
        EXPECT_EQ(host.interstitialsAsked, asked);
    }
}

TEST(AdsPacing, AFirstLaunchIsMarkedAtOnce) {
    engine::MemorySettingsStore store;
    {
        // The flag stays true in this scene even though the store already holds 0; the -1 default
        // below tells a stored 0 from a missing key.
        ScreensScene s(store);
        EXPECT_TRUE(AdsController::Instance()->isFirstEnterGame);
        EXPECT_EQ(store.GetInt(AdsController::Ads_IsFirstEnterGame, -1), 0);
    }
    // A second scene on the same store stands for the next launch.
    ScreensScene again(store);
    EXPECT_FALSE(AdsController::Instance()->isFirstEnterGame);
}

TEST(AdsPacing, WithoutAHostNoInterstitialCountsAsShown) {
    engine::MemorySettingsStore store;
    store.SetInt(AdsController::Ads_IsFirstEnterGame, 0);
    ScreensScene s(store);
    // The pacing lets a request through this late on a later launch, so it is the missing host
    // that keeps the ad from being shown.
    s.RunUntil(60);
    AdsController::Instance()->ShowFullScreenAd();
    EXPECT_FALSE(AdsController::Instance()->IsShowInterstitial());
    EXPECT_EQ(AdsController::Instance()->restartTimes, 0);
}

TEST(AdsPacing, TheBannerWatchReportsReadinessOnceAndStops) {
    engine::MemorySettingsStore store;
    TestHost host;
    Events events;
    ScreensScene s(store, &host);
    AdsController* ads = AdsController::Instance();
    ads->ShowBanner();
    ads->ShowBanner();  // two watches run now
    EXPECT_EQ(host.bannersShown, 2);
    s.Wait(1.2f);
    EXPECT_EQ(events.Count("Ads/Banner"), 0) << "not ready yet";
    host.bannerReady = true;
    s.Wait(0.6f);
    EXPECT_EQ(events.Count("Ads/Banner"), 1);
    EXPECT_FALSE(ads->isCheckBannerNow);
    s.Wait(2.0f);
    EXPECT_EQ(events.Count("Ads/Banner"), 1) << "both watches stopped";

    host.bannerReady = false;
    // The banner is hidden before it becomes ready, so a watch still running would raise the count
    // to 2 during the wait.
    ads->ShowBanner();
    ads->HideBanner();
    host.bannerReady = true;
    s.Wait(2.0f);
    EXPECT_EQ(events.Count("Ads/Banner"), 1) << "hiding the banner stops its watch";
    EXPECT_EQ(host.bannersHidden, 1);
}

}  // namespace
