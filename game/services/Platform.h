#pragma once
// Platform: the game's static bridge to the host application. Every operation forwards to the bound Host;
// with no host bound each one does nothing and each query gives its fallback value. The host reports back
// through the callbacks at the bottom, on the main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class Host;

class Platform {
public:
    // Sees every analytics event sent through the bridge, host or not (for the trace).
    using AnalyticsObserver =
        std::function<void(std::string_view title, std::string_view name, std::string_view value)>;

    static void Bind(Host* host) { host_ = host; }
    // Unbound, with the ad type and the bonus counter's cache as at launch (ResetProcessState calls it).
    static void ResetForNewLaunch() {
        host_ = nullptr;
        VideoAdsType = -1;
        bonusCount_ = -1;
        bonusTime_.assign(1, '0');  // "0"; assigning the literal trips a false -Wrestrict in GCC 12
    }
    static Host* BoundHost() { return host_; }
    static void SetAnalyticsObserver(AnalyticsObserver observer) { observer_ = std::move(observer); }

    static void ShowAdsBanner();
    static void HideAdsBanner();
    static bool IsBannerAdsReady();
    static bool IsInterstitialAdReady();
    static bool IsVideoAdsReady();
    static void ShowAdsInterstitial();
    static void ShowVideoAds();
    static bool CheckNetworkAccess();
    static void Rating();
    static void HideFakeLoading();
    static void Vibrate(int milliSecond = 50);
    static void FlurryLogEventMap(std::string_view title, std::string_view name, std::string_view value);
    static bool GetIsTypeA();
    static int GetAPILevel();
    static std::string GetPhoneModel();
    static int64_t GetPhoneMemory();
    static int64_t GetServerTime();
    static void SetNotificationAlarm();
    static void CancelAllNotificationAlarm();
    // Focus changes of the application: gaining focus cancels alarms, losing it (or quitting) sets one.
    static void OnApplicationFocus(bool focused);
    static void OnApplicationQuit();
    // Lets the host deliver its callbacks; called once per frame.
    static void Update(float realDeltaSeconds);

    // Callbacks from the host.
    static void VideoAdsReadyCallBack(std::string_view adsType);
    static void VideoAdsClosedCallBack(std::string_view adsType);
    static void VideoAdsSkippedCallBack(std::string_view adsType);
    static void OnInterstitialAdClosed(std::string_view str);

    // What the pending rewarded video is for: 0 is a continue after a death; -1 none.
    inline static int VideoAdsType = -1;

    // Daily bonus counter, from "BonusCount" and "BonusTime" and the server time.
    static void LoadBonus();
    static int GetBonusCount();
    static int GetBonusAlreadyGot();
    static void SetBonusCount();

private:
    static int64_t BonusDays(int64_t now);

    inline static Host* host_ = nullptr;
    inline static AnalyticsObserver observer_;
    inline static int bonusCount_ = -1;
    inline static std::string bonusTime_ = "0";
};
