/*
 * Carries the game's host calls to a JavaScript object of the page and brings the page's answers
 * back. Commands go out at once through the EM_JS functions; questions return a number or a text
 * in the same call, with a fallback where the page has no such method. Answers that come later
 * enter through ringfall_host_callback, which finds the WebHost by Current and queues them in
 * pending_. Update empties that queue and hands each known entry to the Platform function of the
 * same name.
 */
#include "game/services/WebHost.h"

#include <emscripten.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "game/services/Platform.h"

// clang-format off
// Each calls window.ringfallHost[method] when the page has it, else gives the fallback.
EM_JS(void, ringfall_host_call, (const char* method), {
    var host = window.ringfallHost, name = UTF8ToString(method);
    if (host && typeof host[name] === "function") host[name]();
});
EM_JS(void, ringfall_host_call_int, (const char* method, int value), {
    var host = window.ringfallHost, name = UTF8ToString(method);
    if (host && typeof host[name] === "function") host[name](value);
});
EM_JS(void, ringfall_host_call_texts, (const char* method, const char* a, const char* b, const char* c), {
    var host = window.ringfallHost, name = UTF8ToString(method);
    if (host && typeof host[name] === "function") host[name](UTF8ToString(a), UTF8ToString(b), UTF8ToString(c));
});
// The fallback also covers an answer that is no finite number: "abc" and undefined both become
// NaN. A JavaScript true arrives as 1, false and null as 0.
EM_JS(double, ringfall_host_number, (const char* method, double fallback), {
    var host = window.ringfallHost, name = UTF8ToString(method);
    if (!host || typeof host[name] !== "function") return fallback;
    var value = Number(host[name]());
    return isFinite(value) ? value : fallback;
});
// A malloc'd text, or null when the page has no such method.
EM_JS(char*, ringfall_host_text, (const char* method), {
    var host = window.ringfallHost, name = UTF8ToString(method);
    if (!host || typeof host[name] !== "function") return 0;
    var text = String(host[name]());
    var size = lengthBytesUTF8(text) + 1;
    var p = _malloc(size);
    stringToUTF8(text, p, size);
    return p;
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void ringfall_host_callback(const char* name, const char* argument) {
    // A callback that comes while no WebHost exists is dropped. A null pointer becomes an empty
    // text, and both texts are copied, so the page may free its buffers once this returns.
    if (WebHost* host = WebHost::Current()) host->Receive(name ? name : "", argument ? argument : "");
}

namespace {

// Booleans travel as numbers: the fallback goes in as 1 or 0, and any answer other than 0 counts
// as true.
bool Flag(const char* method, bool fallback) {
    return ringfall_host_number(method, fallback ? 1.0 : 0.0) != 0.0;
}

// The value passes through a double, so whole numbers are exact up to 2^53. Fractions round down,
// also below zero: 12.7 gives 12 and -0.5 gives -1.
int64_t Whole(const char* method, int64_t fallback) {
    double value = ringfall_host_number(method, static_cast<double>(fallback));
    return static_cast<int64_t>(std::floor(value));
}

std::string Text(const char* method, const char* fallback) {
    char* text = ringfall_host_text(method);
    // Null means that the page lacks the method. An empty answer is still an allocated text, so it
    // returns "" and not the fallback, and must be freed like the others.
    if (!text) return fallback;
    std::string out(text);
    std::free(text);
    return out;
}

}  // namespace

WebHost::WebHost() {
    current_ = this;
}

WebHost::~WebHost() {
    // Clears the pointer only if it still names this object: when a newer host has registered
    // itself, destroying the older one must not unregister it.
    if (current_ == this) current_ = nullptr;
}

void WebHost::ShowAdsBanner() {
    ringfall_host_call("internalShowAdsBanner");
}
void WebHost::HideAdsBanner() {
    ringfall_host_call("internalHideAdsBanner");
}
bool WebHost::IsBannerAdsReady() {
    return Flag("IsBannerAdsReady", false);
}
bool WebHost::IsInterstitialAdReady() {
    return Flag("IsInterstitialAdReady", false);
}
bool WebHost::IsVideoAdsReady() {
    return Flag("internalIsVideoAdsReady", false);
}
void WebHost::ShowAdsInterstitial() {
    ringfall_host_call("internalShowAdsInterstitial");
}
void WebHost::ShowVideoAds() {
    ringfall_host_call("internalShowVideoAds");
}
bool WebHost::CheckNetworkAccess() {
    // Without an answer the game counts as online, while the ad questions above count as not
    // ready.
    return Flag("CheckNetworkAccess", true);
}
void WebHost::Rating() {
    ringfall_host_call("internalRating");
}
void WebHost::HideFakeLoading() {
    ringfall_host_call("internalHideFakeLoading");
}
void WebHost::Vibrate(int milliSecond) {
    ringfall_host_call_int("Vibrate", milliSecond);
}
void WebHost::FlurryLogEventMap(std::string_view title, std::string_view name, std::string_view value) {
    // A string_view need not end in a zero byte, but UTF8ToString reads up to one, hence the
    // copies. The temporaries live until the call returns, which is long enough because the texts
    // are read inside it.
    ringfall_host_call_texts("flurryLogEventMap", std::string(title).c_str(), std::string(name).c_str(),
                             std::string(value).c_str());
}
bool WebHost::GetIsTypeA() {
    return Flag("GetIsTypeA", true);
}
int WebHost::GetAPILevel() {
    return static_cast<int>(Whole("getAPILevel", 20));
}
std::string WebHost::GetPhoneModel() {
    return Text("getModel", "");
}
int64_t WebHost::GetPhoneMemory() {
    return Whole("getPhoneMemory", 400);
}
int64_t WebHost::GetServerTime() {
    // Gives -1 when the page has no usable answer, so callers have to expect a negative time.
    return Whole("internalGetServerTime", -1);
}
void WebHost::SetNotificationAlarm() {
    ringfall_host_call("setNotificationAlarm");
}
void WebHost::CancelAllNotificationAlarm() {
    ringfall_host_call("CancelAllNotification");
}
std::string WebHost::Showing() const {
    return Text("showing", "");
}

void WebHost::Receive(std::string name, std::string argument) {
    pending_.emplace_back(std::move(name), std::move(argument));
}

void WebHost::Update(float) {
    // A callback may make the game call the host again, and the page may answer at once: take the
    // queue first, so what arrives meanwhile waits for the next frame.
    std::vector<std::pair<std::string, std::string>> callbacks;
    // The swap also protects the loop: Receive appending to the vector being walked could move its
    // storage and invalidate the iteration.
    callbacks.swap(pending_);
    // Entries are delivered in the order they arrived. An unknown name costs only a warning, and
    // the entries after it still get through.
    for (const auto& [name, argument] : callbacks) {
        if (name == "VideoAdsReadyCallBack") {
            Platform::VideoAdsReadyCallBack(argument);
        } else if (name == "VideoAdsClosedCallBack") {
            Platform::VideoAdsClosedCallBack(argument);
        } else if (name == "VideoAdsSkippedCallBack") {
            Platform::VideoAdsSkippedCallBack(argument);
        } else if (name == "OnInterstitialAdClosed") {
            Platform::OnInterstitialAdClosed(argument);
        } else {
            engine::Log::Warning("WebHost: the page sent an unknown callback '" + name + "'");
        }
    }
}
