#pragma once
// AdsController: paces the full-screen interstitial (asked for once per curtain between runs) and runs the
// banner's show, hide and readiness watch. The rewarded video is not paced here: the fail screen asks the
// host bridge for it directly.
#include "game/core/Singletons.h"

class AdsController : public MSingleton<AdsController> {
    ENGINE_COMPONENT(AdsController)

    static constexpr const char* Ads_IsFirstEnterGame = "Ads_IsFirstEnterGame";
    static constexpr float MinSecondsBetweenAds = 30.0f;
    static constexpr int MaxRefusedRequests = 2;
    static constexpr float BannerPollSeconds = 0.5f;

    float lastShowFeatureViewTime = -1.0f;  // game clock when the last interstitial went up
    int restartTimes = 0;                   // requests refused on time since the last one shown
    bool isFirstEnterGame = false;          // first launch, until a request passes the first-launch delay
    bool isCheckBannerNow = false;

    void Awake() override;

    // Asks for an interstitial now if the pacing allows it; IsShowInterstitial then says whether one is up.
    void ShowFullScreenAd();
    bool IsShowInterstitial() const { return isShowInterstitial; }
    void ShowBanner();
    void HideBanner();
    // One look at the banner while the watch runs (repeated every BannerPollSeconds).
    void CheckBanner();

private:
    bool isShowInterstitial = false;
};
