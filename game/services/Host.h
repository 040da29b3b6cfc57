#pragma once
// Host: what the phone application around the game provides (ads, store page, vibration, notifications,
// device facts, the A/B group, server time, the analytics channel). The game reaches it only through the
// Platform bridge. NullHost is "no host": every query gives the bridge's fallback value.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class Host {
public:
    virtual ~Host() = default;

    virtual void ShowAdsBanner() {}
    virtual void HideAdsBanner() {}
    virtual bool IsBannerAdsReady() { return false; }
    virtual bool IsInterstitialAdReady() { return false; }
    virtual bool IsVideoAdsReady() { return false; }
    virtual void ShowAdsInterstitial() {}
    virtual void ShowVideoAds() {}
    virtual bool CheckNetworkAccess() { return true; }
    virtual void Rating() {}
    virtual void HideFakeLoading() {}
    virtual void Vibrate(int /*milliSecond*/) {}
    virtual void FlurryLogEventMap(std::string_view /*title*/, std::string_view /*name*/,
                                   std::string_view /*value*/) {}
    virtual bool GetIsTypeA() { return true; }
    virtual int GetAPILevel() { return 20; }
    virtual std::string GetPhoneModel() { return ""; }
    virtual int64_t GetPhoneMemory() { return 400; }
    virtual int64_t GetServerTime() { return -1; }
    virtual void SetNotificationAlarm() {}
    virtual void CancelAllNotificationAlarm() {}

    // The clock the host's server time follows from now on (a headless run's simulated calendar); a host
    // with a real clock of its own may ignore it.
    virtual void UseClock(std::function<int64_t()> /*secondsSinceEpoch*/) {}
    // Called once per frame with real seconds, so a host can deliver its callbacks on the main thread.
    virtual void Update(float /*realDeltaSeconds*/) {}
    // What the host is showing right now, for the screen that draws simulated ads ("" when nothing).
    virtual std::string Showing() const { return ""; }
};

class NullHost final : public Host {};
