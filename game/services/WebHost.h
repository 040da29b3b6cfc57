#pragma once
// WebHost: the host of the browser game. The page plays the phone application's part: web/host.js
// defines window.ringfallHost with one method per host call, under the host method names the bridge
// uses ("internalShowVideoAds", "flurryLogEventMap", …), and simulates the ads in the page. A page
// without it gives every call the bridge's fallback value.
//
// The page answers through ringfall_host_callback(name, argument) with the names of the bridge's
// callbacks ("VideoAdsClosedCallBack", "VideoAdsSkippedCallBack", "OnInterstitialAdClosed",
// "VideoAdsReadyCallBack"). They arrive between frames; Update delivers them inside the next frame, so
// their broadcasts meet the scene in the middle of its frame as a phone host's would.
#include <string>
#include <utility>
#include <vector>

#include "game/services/Host.h"

class WebHost final : public Host {
public:
    WebHost();
    ~WebHost() override;
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    void ShowAdsBanner() override;
    void HideAdsBanner() override;
    bool IsBannerAdsReady() override;
    bool IsInterstitialAdReady() override;
    bool IsVideoAdsReady() override;
    void ShowAdsInterstitial() override;
    void ShowVideoAds() override;
    bool CheckNetworkAccess() override;
    void Rating() override;
    void HideFakeLoading() override;
    void Vibrate(int milliSecond) override;
    void FlurryLogEventMap(std::string_view title, std::string_view name, std::string_view value) override;
    bool GetIsTypeA() override;
    int GetAPILevel() override;
    std::string GetPhoneModel() override;
    int64_t GetPhoneMemory() override;
    int64_t GetServerTime() override;
    void SetNotificationAlarm() override;
    void CancelAllNotificationAlarm() override;
    void Update(float realDeltaSeconds) override;
    std::string Showing() const override;

    // From the page: queued until the next Update.
    void Receive(std::string name, std::string argument);

    static WebHost* Current() { return current_; }

private:
    std::vector<std::pair<std::string, std::string>> pending_;
    inline static WebHost* current_ = nullptr;
};
