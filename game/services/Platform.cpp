/*
 * Forwards game requests to the bound host and turns the host's ad callbacks into Messenger
 * broadcasts. It also keeps the daily bonus count, cached in static fields that LoadBonus fills
 * from the prefs and SetBonusCount writes back. Call LoadBonus after the prefs are bound and
 * before asking for a bonus, because an unloaded cache looks like a player who has never collected
 * one.
 */
#include "game/services/Platform.h"

#include "engine/core/Log.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/core/Prefs.h"
#include "game/services/BonusTime.h"
#include "game/services/FlurryManager.h"
#include "game/services/Host.h"

void Platform::ShowAdsBanner() {
    if (host_) host_->ShowAdsBanner();
}
void Platform::HideAdsBanner() {
    if (host_) host_->HideAdsBanner();
}
bool Platform::IsBannerAdsReady() {
    return host_ ? host_->IsBannerAdsReady() : false;
}
bool Platform::IsInterstitialAdReady() {
    return host_ ? host_->IsInterstitialAdReady() : false;
}
bool Platform::IsVideoAdsReady() {
    return host_ ? host_->IsVideoAdsReady() : false;
}
void Platform::ShowAdsInterstitial() {
    if (host_) host_->ShowAdsInterstitial();
}
void Platform::ShowVideoAds() {
    if (host_) host_->ShowVideoAds();
}
bool Platform::CheckNetworkAccess() {
    return host_ ? host_->CheckNetworkAccess() : true;
}
void Platform::Rating() {
    if (host_) host_->Rating();
}
void Platform::HideFakeLoading() {
    if (host_) host_->HideFakeLoading();
}
void Platform::Vibrate(int milliSecond) {
    if (host_) host_->Vibrate(milliSecond);
}
void Platform::FlurryLogEventMap(std::string_view title, std::string_view name, std::string_view value) {
    // The observer runs before the host check, so it sees events even with no host bound.
    if (observer_) observer_(title, name, value);
    if (host_) host_->FlurryLogEventMap(title, name, value);
}
bool Platform::GetIsTypeA() {
    return host_ ? host_->GetIsTypeA() : true;
}
int Platform::GetAPILevel() {
    return host_ ? host_->GetAPILevel() : 20;
}
std::string Platform::GetPhoneModel() {
    return host_ ? host_->GetPhoneModel() : "";
}
int64_t Platform::GetPhoneMemory() {
    return host_ ? host_->GetPhoneMemory() : 400;
}
int64_t Platform::GetServerTime() {
    return host_ ? host_->GetServerTime() : -1;
}
void Platform::SetNotificationAlarm() {
    if (host_) host_->SetNotificationAlarm();
}
void Platform::CancelAllNotificationAlarm() {
    if (host_) host_->CancelAllNotificationAlarm();
}
void Platform::OnApplicationFocus(bool focused) {
    if (focused) {
        CancelAllNotificationAlarm();
    } else {
        SetNotificationAlarm();
    }
}
void Platform::OnApplicationQuit() {
    SetNotificationAlarm();
}
void Platform::Update(float realDeltaSeconds) {
    if (host_) host_->Update(realDeltaSeconds);
}

void Platform::VideoAdsReadyCallBack(std::string_view adsType) {
    engine::Log::Info("VideoAdsReadyCallBack " + std::string(adsType));
}

void Platform::VideoAdsClosedCallBack(std::string_view) {
    // Only a video asked for as a continue revives the player and counts as a reward.
    if (VideoAdsType == 0) {
        Messenger::Broadcast(ConstantVar::Messenger_Revive);
        FlurryManager::RecordFlurry(FlurryManager::Event_Measure_ADS::Reward);
    }
    // Back to none, so another close revives nobody until a new request sets the type.
    VideoAdsType = -1;
}

void Platform::VideoAdsSkippedCallBack(std::string_view) {
    Messenger::Broadcast(ConstantVar::Messenger_AdsSkip);
}

void Platform::OnInterstitialAdClosed(std::string_view) {
    Messenger::Broadcast(ConstantVar::Messenger_CloseInterstitialAd);
}

void Platform::LoadBonus() {
    bonusCount_ = Prefs::GetInt("BonusCount", -1);
    bonusTime_ = Prefs::GetString("BonusTime", "0");
}

// Counts calendar days in UTC, not spans of 24 hours: from 86399 to 86400 is one second but gives
// 1 - 0 = 1 day. Text that does not parse is taken as now, which gives 0 days.
int64_t Platform::BonusDays(int64_t now) {
    const int64_t last = ParseBonusTime(bonusTime_).value_or(now);
    return now / 86400 - last / 86400;
}

// Returns the number of the bonus on offer, counted from 0, or -1 for none. With 2 collected
// yesterday it gives 3; on the same day, or with the clock set back, it gives -1.
int Platform::GetBonusCount() {
    int64_t now = GetServerTime();
    if (now <= 0) return -1;
    if (bonusCount_ == -1) return 0;
    return BonusDays(now) > 0 ? bonusCount_ + 1 : -1;
}

int Platform::GetBonusAlreadyGot() {
    return bonusCount_;
}

void Platform::SetBonusCount() {
    int64_t now = GetServerTime();
    // Without a valid server time nothing is stored; the fallback of -1 ends here.
    if (now <= 0) return;
    // Repeats the day check of GetBonusCount, so a second call on the same day does not advance
    // the count.
    if (bonusCount_ != -1 && BonusDays(now) < 1) return;
    bonusCount_ = bonusCount_ == -1 ? 0 : bonusCount_ + 1;
    bonusTime_ = BonusTimeText(now);
    Prefs::SetInt("BonusCount", bonusCount_);
    Prefs::SetString("BonusTime", bonusTime_);
}
