#include "game/services/AdsController.h"

#include "engine/core/Time.h"
#include "game/core/Prefs.h"
#include "game/services/FlurryManager.h"
#include "game/services/Platform.h"

void AdsController::Awake() {
    MSingleton<AdsController>::Awake();
    lastShowFeatureViewTime = -1.0f;
    isFirstEnterGame = !Prefs::HasKey(Ads_IsFirstEnterGame);
    if (isFirstEnterGame) Prefs::SetInt(Ads_IsFirstEnterGame, 0);
}

void AdsController::ShowFullScreenAd() {
    const float now = time().time;
    const float sinceLast = now - lastShowFeatureViewTime;
    isShowInterstitial = false;
    // A first launch gets no interstitial in its first half minute; those requests do not count.
    if (isFirstEnterGame && sinceLast < MinSecondsBetweenAds) return;
    isFirstEnterGame = false;
    // Otherwise a request passes after 30 s, or as the third one in a row since the last ad.
    if (sinceLast < MinSecondsBetweenAds && restartTimes < MaxRefusedRequests) {
        ++restartTimes;
        return;
    }
    if (Platform::IsInterstitialAdReady()) {
        FlurryManager::RecordFlurry(FlurryManager::Event_Measure_ADS::Interstial);
        lastShowFeatureViewTime = now;
        restartTimes = 0;
        isShowInterstitial = true;
    }
    // The host hears the request even when it said no ad was ready: it may still have one to show.
    Platform::ShowAdsInterstitial();
}

void AdsController::ShowBanner() {
    Platform::ShowAdsBanner();
    isCheckBannerNow = true;
    InvokeRepeating("CheckBanner", BannerPollSeconds, BannerPollSeconds, &AdsController::CheckBanner);
}

void AdsController::HideBanner() {
    Platform::HideAdsBanner();
    isCheckBannerNow = false;
    CancelInvoke("CheckBanner");
}

void AdsController::CheckBanner() {
    if (!isCheckBannerNow || !Platform::IsBannerAdsReady()) return;
    isCheckBannerNow = false;
    CancelInvoke("CheckBanner");
    FlurryManager::RecordFlurry(FlurryManager::Event_Measure_ADS::Banner);
}
