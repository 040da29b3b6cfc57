/*
 * Runs the fail screen in two stages and sends the player's choice on. Init fills in what it can
 * and hides the rest, then a timed InitMethod reveals the screen and decides between a timed
 * continue offer and an immediate restart button. Update counts the offer down while a separate
 * timed call brings the restart button. The choices leave as a video request to Platform or as
 * Messenger broadcasts, so this class starts no run itself. Hide cancels the pending timed calls
 * and drops the ad listener.
 */
#include "game/ui/DeadUI.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/tween/TweenScale.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/services/AdsController.h"
#include "game/services/FlurryManager.h"
#include "game/services/Platform.h"
#include "game/ui/RunLinks.h"
#include "game/ui/UIBuild.h"
#include "game/ui/UIManager.h"
#include "game/ui/lang/Captions.h"
#include "game/ui/lang/Lang.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

std::string LevelText() {
    return Lang::Get(Captions::Level, PlayerPrefsManger::CURRLEVEL());
}

std::string BestText(int storedBest, int score) {
    // The larger value wins, so a stored best of 120 and a run of 150 read 150 even if the store
    // has not caught up.
    return Lang::Get(Captions::Best, std::max(storedBest, score));
}

bool IsStory() {
    return GameController::CurrGameType() == GameType::Story;
}

// Level analytics stop at level 100.
void RecordLevel(FlurryManager::Event_Level e) {
    const int lvl = PlayerPrefsManger::CURRLEVEL();
    if (lvl < 100) FlurryManager::RecordFlurry(e, std::to_string(lvl));
}

}  // namespace

float DeadUI::ShownProgress(float process) {
    // A progress of 1.0 is held at 0.99 and printed as 99, so a failed level is not shown as
    // complete.
    return std::min(MaxShownProgress, process);
}

std::string DeadUI::ProgressText(float shown) {
    return Lang::Get(Captions::Progress, static_cast<int>(shown * 100.0f));
}

void DeadUI::ShowStoryProgress() {
    const float shown = ShownProgress(LevelProgress());
    if (levelProcessUISlider) levelProcessUISlider->SetValue(shown);
    if (processUILabel) processUILabel->text = ProgressText(shown);
    if (level) level->text = LevelText();
}

// First stage: story mode gets its texts here, while endless mode gets its score texts in
// InitMethod, 0.4 s later.
void DeadUI::Init() {
    BaseUI::Init();
    SetMaskAlpha(0.01f);
    // Cancelling first keeps a single build pending when Init runs again within the delay.
    CancelInvoke("InitMethod");
    Invoke("InitMethod", BuildDelay, &DeadUI::InitMethod);
    Show(centerUI, false);
    Show(downBg, false);
    // The buttons come with the screen's build (InitMethod), not over the undimmed scene before it.
    Show(ContinueBtn, false);
    Show(restartBtn, false);
    const int score = UIManager::GetCurrScore();
    if (IsStory()) {
        ShowStoryProgress();
        if (bestScoreUILabel) bestScoreUILabel->text = BestText(PlayerPrefsManger::BESTSCORE_STORY(), score);
        if (currScoreUILabel) currScoreUILabel->text = std::to_string(score);
        Show(bestUISprite, false);
    }
    if (gameUIScoreUILabel && currScoreUILabel) currScoreUILabel->color = gameUIScoreUILabel->color;
    Show(newBestObj, false);
    for (const auto& w : fadeOutUIWidget) {
        if (w) w->SetAlpha(0.0f);
    }
    isFadeOut = false;
}

void DeadUI::InitMethod() {
    if (AdsController* ads = AdsController::InstanceOrNull()) ads->ShowBanner();
    Show(downBg, true);
    SetMaskAlpha(1.0f);
    Show(centerUI, true);

    const int score = UIManager::GetCurrScore();
    if (IsStory()) {
        if (bestScoreUILabel) bestScoreUILabel->text = BestText(PlayerPrefsManger::BESTSCORE_STORY(), score);
        ShowStoryProgress();
    } else if (bestScoreUILabel) {
        bestScoreUILabel->text = BestText(PlayerPrefsManger::BESTSCORE_Endless(), score);
    }
    if (currScoreUILabel) currScoreUILabel->text = std::to_string(score);

    const bool hasSurvive = GameController::GetIsHasSurvive();
    const bool videoReady = Platform::IsVideoAdsReady();
    // These events count chances to continue, so a run that has already been continued adds none.
    // "All" is recorded for each chance, then "Ready" or "NoNetwork"; a video that is not ready
    // while the network is up leaves "All" alone.
    if (!hasSurvive) {
        FlurryManager::RecordFlurry(FlurryManager::Event_Ads::Ads_Reward, "All");
        if (videoReady) {
            FlurryManager::RecordFlurry(FlurryManager::Event_Ads::Ads_Reward, "Ready");
        } else if (!Platform::CheckNetworkAccess()) {
            FlurryManager::RecordFlurry(FlurryManager::Event_Ads::Ads_Reward, "NoNetwork");
        }
    }
    // Without a ready video, or after a continue, the restart button comes up now instead of after
    // the delay.
    OfferContinue(videoReady && !hasSurvive);
    ShowBestOrNewBest();
    isFadeOut = true;
}

void DeadUI::OfferContinue(bool offer) {
    if (!offer) {
        isWaitingContinueBtn = false;
        Show(ContinueBtn, false);
        isShowContinueBtn = false;
        ShowRestartBtn();
        isAddAdsListener = false;
        return;
    }
    Show(ContinueBtn, true);
    if (continueTimerSprite) continueTimerSprite->fillAmount = 0.0f;
    // Update counts this down. With the default 5 s and a restart delay of 3 s, both choices are
    // up together for the last 2 s.
    timer = continueTime;
    isShowContinueBtn = true;
    Show(restartBtn, false);
    Show(tapToRestartLabel, false);
    // This stays true until ShowRestartBtn runs, and ReviveAction sends nothing while it is set.
    // It is separate from isShowContinueBtn, which follows the continue button itself.
    isWaitingContinueBtn = true;
    CancelInvoke("ShowRestartBtn");
    Invoke("ShowRestartBtn", RestartDelay, &DeadUI::ShowRestartBtn);
    // The flag keeps a repeated offer from adding the same listener twice.
    if (!isAddAdsListener) {
        Messenger::AddListener(ConstantVar::Messenger_AdsSkip, this, &DeadUI::HideContinueBtn);
        isAddAdsListener = true;
    }
}

void DeadUI::ShowBestOrNewBest() {
    const int score = UIManager::GetCurrScore();
    const int stored =
        IsStory() ? PlayerPrefsManger::BESTSCORE_STORY() : PlayerPrefsManger::BESTSCORE_Endless();
    // The test is strict because GameUI::Fail hands the score to the store, so a new best can
    // already equal the stored value here.
    if (score < stored) {
        if (bestScoreUILabel) bestScoreUILabel->gameObject()->SetActive(true);
        Show(bestUISprite, true);
        Show(newBestObj, false);
        return;
    }
    // The run set or tied the best: the banner comes in half a second later, from nothing.
    Show(bestUISprite, false);
    Show(newBestObj, true);
    CancelInvoke("PlayNewBestTip");
    Invoke("PlayNewBestTip", NewBestDelay, &DeadUI::PlayNewBestTip);
    if (ta01) ta01->SetEnabled(false);
    if (ta02) ta02->SetEnabled(false);
    if (ts01) {
        ts01->SetEnabled(false);
        // At zero scale the banner is active but not visible until PlayNewBestTip replays the
        // three tweens.
        ts01->transform()->SetLocalScale(engine::Vector3(0.0f));
    }
}

void DeadUI::PlayNewBestTip() {
    ReplayTween(ta01.get());
    ReplayTween(ta02.get());
    ReplayTween(ts01.get());
}

void DeadUI::Update() {
    if (!isShowContinueBtn) return;
    timer -= time().deltaTime;
    // The fill is the share of time left: 2 s of 5 gives 0.4. The clamp covers the last frame,
    // where the timer can drop below zero.
    if (continueTimerSprite) continueTimerSprite->fillAmount = std::max(0.0f, timer / continueTime);
    if (timer <= 0.0f) {
        // Ending the offer also stops this countdown. The restart button does not depend on it, as
        // it has its own timed call.
        isShowContinueBtn = false;
        Show(ContinueBtn, false);
    }
}

void DeadUI::ShowRestartBtn() {
    Show(restartBtn, true);
    isWaitingContinueBtn = false;
}

// One message ends the subscription, and the cleared flag tells Hide and OnDestroy that there is
// nothing left to remove.
void DeadUI::HideContinueBtn() {
    isAddAdsListener = false;
    Messenger::RemoveListener(ConstantVar::Messenger_AdsSkip, this, &DeadUI::HideContinueBtn);
}

void DeadUI::ReviveAction() {
    if (!isWaitingContinueBtn) Messenger::Broadcast(ConstantVar::Messenger_Revive);
}

void DeadUI::ClickReviveBtn() {
    // A tap that arrives after the countdown ran out, or a second tap on the same offer, does
    // nothing.
    if (!isShowContinueBtn) return;
    PlayButtonSound();
    // One video per offer: the button goes once it has been used.
    isShowContinueBtn = false;
    Show(ContinueBtn, false);
    Platform::VideoAdsType = 0;
    Platform::ShowVideoAds();
    const bool first = GameController::IsFirstEnterGame;
    if (IsStory()) {
        RecordLevel(FlurryManager::Event_Level::Level_Continue);
        if (first) RecordLevel(FlurryManager::Event_Level::Level_FirstContinue);
    } else {
        FlurryManager::RecordFlurry(FlurryManager::Event_Endless::Endless_Continue, "times");
        if (first) FlurryManager::RecordFlurry(FlurryManager::Event_Endless::Endless_FirstContinue, "times");
    }
    FlurryManager::RecordFlurry(FlurryManager::Event_UI::Button_Clicks, "Continue");
}

void DeadUI::ClickRestartBtn() {
    // The count is reported before the restart goes out, because GameUI::Init sets it back to 0
    // for a new run.
    FlurryManager::RecordFlurry(FlurryManager::Event_Continue::AGameContinueTimes,
                                std::to_string(GameController::continueTimesAGame));
    PlayButtonSound();
    if (AdsController* ads = AdsController::InstanceOrNull()) ads->HideBanner();
    Messenger::Broadcast(ConstantVar::Messenger_OpenTransitionUI);
    const bool first = GameController::IsFirstEnterGame;
    if (IsStory()) {
        RecordLevel(FlurryManager::Event_Level::Level_Restart);
        if (first) RecordLevel(FlurryManager::Event_Level::Level_FirstRestart);
    } else {
        FlurryManager::RecordFlurry(FlurryManager::Event_Endless::Endless_Restart, "times");
        if (first) FlurryManager::RecordFlurry(FlurryManager::Event_Endless::Endless_FirstRestart, "times");
    }
    FlurryManager::RecordFlurry(FlurryManager::Event_UI::Button_Clicks, "ReStart");
}

void DeadUI::Hide() {
    // Nothing timed may show up on a screen that has gone (a banner over the next run).
    CancelInvoke("ShowRestartBtn");
    CancelInvoke("InitMethod");
    CancelInvoke("PlayNewBestTip");
    // Update stops counting here, so a reopened screen starts without an offer until InitMethod
    // makes one.
    isShowContinueBtn = false;
    if (AdsController* ads = AdsController::InstanceOrNull()) ads->HideBanner();
    if (adsNotReadyTP) {
        // The tween is stopped and put back at its start so that the next showing does not begin
        // with it halfway.
        adsNotReadyTP->SetEnabled(false);
        adsNotReadyTP->SetTweenFactor(0.0f);
    }
    BaseUI::Hide();
    if (isAddAdsListener) {
        Messenger::RemoveListener(ConstantVar::Messenger_AdsSkip, this, &DeadUI::HideContinueBtn);
        isAddAdsListener = false;
    }
}

void DeadUI::OnDestroy() {
    // This covers a screen destroyed while its listener is still registered; after Hide the flag
    // is already false.
    if (isAddAdsListener)
        Messenger::RemoveListener(ConstantVar::Messenger_AdsSkip, this, &DeadUI::HideContinueBtn);
    isAddAdsListener = false;
}
