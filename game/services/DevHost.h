#pragma once
// DevHost: a host for playing and testing on a desktop. Ads become ready a few seconds after start and
// after each one shown; a shown ad "plays" for a while and then reports back through the bridge's
// callbacks, exactly as a phone host would. Analytics go to a JSON-lines file; the server time is the
// system clock; the A/B group is given on the command line.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "game/services/Host.h"

class DevHost final : public Host {
public:
    struct Options {
        std::filesystem::path analyticsFile;  // empty: analytics are dropped
        bool typeA = true;
        float readyDelay = 3.0f;   // seconds until an ad is ready again
        float videoLength = 5.0f;  // seconds a rewarded video plays before it closes
        float interstitialLength = 3.0f;
        bool videoSkipped = false;       // the player skips videos instead of watching them
        std::function<int64_t()> clock;  // server time in seconds; the system clock when empty
    };

    explicit DevHost(Options options);

    bool IsBannerAdsReady() override { return bannerReady_; }
    bool IsInterstitialAdReady() override { return interstitialReadyIn_ <= 0.0f && showing_.empty(); }
    bool IsVideoAdsReady() override { return videoReadyIn_ <= 0.0f && showing_.empty(); }
    void ShowAdsBanner() override { bannerReady_ = true; }
    void ShowAdsInterstitial() override;
    void ShowVideoAds() override;
    void FlurryLogEventMap(std::string_view title, std::string_view name, std::string_view value) override;
    bool GetIsTypeA() override { return options_.typeA; }
    std::string GetPhoneModel() override { return "Desktop"; }
    int64_t GetPhoneMemory() override;
    int64_t GetServerTime() override;
    void UseClock(std::function<int64_t()> clock) override { options_.clock = std::move(clock); }
    void Update(float realDeltaSeconds) override;
    std::string Showing() const override { return showing_; }
    float ShowingRemaining() const { return showingLeft_; }
    // The player pressed "skip" on the simulated video.
    void SkipVideo();

private:
    void Finish();

    Options options_;
    std::ofstream analytics_;
    bool bannerReady_ = false;
    float videoReadyIn_;
    float interstitialReadyIn_;
    std::string showing_;  // "video", "interstitial" or ""
    float showingLeft_ = 0.0f;
    bool skipped_ = false;
};
