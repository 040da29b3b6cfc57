/*
 * Simulates ads with countdowns driven by Update. A show call is accepted only when its ad is
 * ready and nothing is showing; Update then runs the ad down and Finish reports the result through
 * Platform. Without Update calls no ad becomes ready after a positive delay or closes.
 */
#include "game/services/DevHost.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/services/Platform.h"

DevHost::DevHost(Options options)
    : options_(std::move(options)),
      videoReadyIn_(options_.readyDelay),
      interstitialReadyIn_(options_.readyDelay) {
    if (!options_.analyticsFile.empty()) {
        analytics_.open(options_.analyticsFile, std::ios::app);
        if (!analytics_) engine::Log::Warning("DevHost: cannot write " + options_.analyticsFile.string());
    }
}

void DevHost::ShowVideoAds() {
    if (!IsVideoAdsReady()) return;
    showing_ = "video";
    showingLeft_ = options_.videoLength;
    skipped_ = options_.videoSkipped;
}

void DevHost::ShowAdsInterstitial() {
    if (!IsInterstitialAdReady()) return;
    showing_ = "interstitial";
    showingLeft_ = options_.interstitialLength;
}

void DevHost::SkipVideo() {
    // Only marks the video as skipped and out of time; the callback goes out from the next Update.
    if (showing_ != "video") return;
    skipped_ = true;
    showingLeft_ = 0.0f;
}

void DevHost::Update(float dt) {
    // Ready delays stand still while an ad shows, so an interstitial also holds back the video's
    // countdown.
    if (showing_.empty()) {
        videoReadyIn_ -= dt;
        interstitialReadyIn_ -= dt;
        return;
    }
    showingLeft_ -= dt;
    if (showingLeft_ <= 0.0f) Finish();
}

void DevHost::Finish() {
    std::string what = showing_;
    // The state is cleared and the delay restarted before the callback, so code reacting to it
    // already finds the ad closed.
    showing_.clear();
    showingLeft_ = 0.0f;
    if (what == "video") {
        videoReadyIn_ = options_.readyDelay;
        if (skipped_) {
            Platform::VideoAdsSkippedCallBack("video");
        } else {
            Platform::VideoAdsClosedCallBack("video");
        }
    } else {
        interstitialReadyIn_ = options_.readyDelay;
        Platform::OnInterstitialAdClosed("interstitial");
    }
}

void DevHost::FlurryLogEventMap(std::string_view title, std::string_view name, std::string_view value) {
    if (!analytics_) return;
    nlohmann::json line = {{"time", GetServerTime()}, {"title", title}, {"name", name}, {"value", value}};
    analytics_ << line.dump() << '\n';
    analytics_.flush();
}

int64_t DevHost::GetPhoneMemory() {
    return 4096;
}

int64_t DevHost::GetServerTime() {
    if (options_.clock) return options_.clock();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
