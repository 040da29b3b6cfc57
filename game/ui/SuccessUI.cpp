/*
 * Runs the win screen as a chain of timed steps that Init schedules: the pass labels at 0.01 s,
 * the level banner at 0.1 s, the new-best banner at 0.5 s if earned, and at 2 s either the rate
 * prompt or Init1. When the prompt is shown, its answer arrives as Messenger_ClickRateBtn and
 * CloseRate leads to Init1 as well. Init1 shows the next-level button, and a tap on it broadcasts
 * the request for the transition screen.
 */
#include "game/ui/SuccessUI.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"
#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/tween/TweenScale.h"
#include "engine/ui/widgets/Label.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/services/RateController.h"
#include "game/ui/RunLinks.h"
#include "game/ui/UIBuild.h"
#include "game/ui/UIManager.h"
#include "game/ui/lang/Captions.h"
#include "game/ui/lang/Lang.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

void Rewind(engine::Tweener* tween) {
    if (!tween) return;
    tween->SetEnabled(true);
    tween->ResetToBeginning();
}

}  // namespace

int SuccessUI::PassedLevel() {
    // With 8 stored, the level announced is 7.
    return PlayerPrefsManger::CURRLEVEL() - 1;
}

void SuccessUI::Init() {
    BaseUI::Init();
    // Drops steps still pending from an earlier opening; it must come before the Invoke calls
    // below, or it would cancel them too.
    CancelInvoke();
    Invoke("ShowLevelPassTween", BannerDelay, &SuccessUI::ShowLevelPassTween);
    CheckRate();
    SetMaskAlpha(OpeningMaskAlpha);
    Show(chatPanel, false);
    if (sucessLabelBg) sucessLabelBg->SetAlpha(0.0f);
    Invoke("CheckIsChat", ChatDelay, &SuccessUI::CheckIsChat);

    const int score = UIManager::GetCurrScore();
    const int stored = PlayerPrefsManger::GetCurrBestScore();
    // The stored best may not include this run yet, so the larger one is shown: 90 stored and a
    // score of 120 shows 120.
    const int best = std::max(stored, score);
    if (currScore) currScore->text = std::to_string(score);
    if (bestScore) bestScore->text = std::to_string(best);
    if (bestScoreLabel) bestScoreLabel->text = Lang::Get(Captions::Best, best);

    engine::Transform* bestGroup = bestScore ? bestScore->transform()->parent() : nullptr;
    // A tie takes the other branch: 120 against a stored 120 still gets the new-best banner.
    if (score < stored) {
        if (bestGroup) {
            bestGroup->gameObject()->SetActive(true);
            bestGroup->SetLocalPosition({0.0f, -43.0f, 0.0f});
        }
        Show(newBestObj, false);
    } else {
        if (bestGroup) bestGroup->gameObject()->SetActive(false);
        Show(newBestObj, true);
        if (newBestLabel01) newBestLabel01->text = std::to_string(best);
        if (newBestLabel02) newBestLabel02->text = std::to_string(best);
        Invoke("PlayNewBestTip", NewBestDelay, &SuccessUI::PlayNewBestTip);
        // The banner's tweens stay off and its scaled part starts at size zero, so that part is
        // invisible until PlayNewBestTip replays them.
        if (ta01) ta01->SetEnabled(false);
        if (ta02) ta02->SetEnabled(false);
        if (ts01) {
            ts01->SetEnabled(false);
            ts01->transform()->SetLocalScale(engine::Vector3(0.0f));
        }
    }
    // Hidden again on each opening; Init1 and ShowLevelPassTween bring these back at their own
    // times.
    Show(nextLevelBtn, false);
    if (passTA) passTA->gameObject()->SetActive(false);
    if (level) level->text = Lang::Get(Captions::Level, PassedLevel());
}

// Exactly one of the two steps is scheduled, so the button appears either by itself or after the
// prompt is answered.
void SuccessUI::CheckRate() {
    RateController* rate = RateController::InstanceOrNull();
    if (rate && rate->CheckCondition()) {
        Invoke("ShowRate", NextDelay, &SuccessUI::ShowRate);
    } else {
        Invoke("Init1", NextDelay, &SuccessUI::Init1);
    }
}

void SuccessUI::ShowLevelPassTween() {
    if (passTA) passTA->gameObject()->SetActive(true);
    for (engine::Tweener* t :
         {static_cast<engine::Tweener*>(passTA.get()), static_cast<engine::Tweener*>(passTP.get()),
          static_cast<engine::Tweener*>(passTS.get())}) {
        if (!t) continue;
        // Each tween is rewound while disabled and then started, so the banner plays from its
        // beginning on every opening.
        t->SetEnabled(false);
        t->ResetToBeginning();
        t->SetEnabled(true);
        t->PlayForward();
    }
}

// There is no chat between the figure and the player: the screen goes straight on.
void SuccessUI::CheckIsChat() {
    AfterChat();
}

void SuccessUI::AfterChat() {
    ShowPassLabel();
    Show(chatPanel, false);
    Show(npcBall, false);
}

void SuccessUI::ShowPassLabel() {
    const std::string text = Lang::Get(Captions::Level, PassedLevel());
    if (passLevelLabel01) passLevelLabel01->text = text;
    if (passLevelLabel02) passLevelLabel02->text = text;
    for (const auto& t : passLevelLabel02Tweeners) Rewind(t.get());
    Rewind(levelPassTween.get());
}

void SuccessUI::PlayNewBestTip() {
    ReplayTween(ta01.get());
    ReplayTween(ta02.get());
    ReplayTween(ts01.get());
}

void SuccessUI::ShowRate() {
    // The flag keeps the listener registered once even if ShowRate runs again, so one answer calls
    // CloseRate once.
    if (!waitingForRate_) {
        waitingForRate_ = true;
        // Registered before the prompt is asked to open, so its answer cannot be missed.
        Messenger::AddListener(ConstantVar::Messenger_ClickRateBtn, this, &SuccessUI::CloseRate);
    }
    Messenger::Broadcast(ConstantVar::Messenger_OpenRateUI);
}

void SuccessUI::StopWaitingForRate() {
    if (!waitingForRate_) return;
    waitingForRate_ = false;
    Messenger::RemoveListener(ConstantVar::Messenger_ClickRateBtn, this, &SuccessUI::CloseRate);
}

void SuccessUI::CloseRate() {
    // Stops listening first, so a later Messenger_ClickRateBtn cannot restart the button's fade.
    StopWaitingForRate();
    Init1();
}

void SuccessUI::SetNextLevelCollider(bool enabled) {
    if (!nextLevelBtn) return;
    if (auto* w = nextLevelBtn->GetComponent<engine::Widget>()) w->colliderEnabled = enabled;
}

void SuccessUI::Init1() {
    SetMaskAlpha(1.0f);
    Show(nextLevelBtn, true);
    // The button is visible from here on but takes no taps until EnableNextLevelBtn.
    SetNextLevelCollider(false);
    float fade = 0.0f;
    if (nextLevelTA) {
        nextLevelTA->SetEnabled(false);
        nextLevelTA->ResetToBeginning();
        nextLevelTA->SetEnabled(true);
        nextLevelTA->PlayForward();
        // A delay of 0.2 and a duration of 0.5 keep taps off for 0.7 s; without a tween the wait
        // is 0.
        fade = nextLevelTA->delay + nextLevelTA->duration;
    }
    // An enable left from an earlier call would open the button in the middle of the new fade.
    CancelInvoke("EnableNextLevelBtn");
    Invoke("EnableNextLevelBtn", fade, &SuccessUI::EnableNextLevelBtn);
}

void SuccessUI::EnableNextLevelBtn() {
    SetNextLevelCollider(true);
}

void SuccessUI::ClickNextLevel() {
    PlayButtonSound();
    NextLevel();
}

void SuccessUI::NextLevel() {
    Messenger::Broadcast(ConstantVar::Messenger_OpenTransitionUI);
}

void SuccessUI::StartGame() {
    // Leaving while the prompt is unanswered must drop the listener, or a later answer would run
    // Init1 on this screen.
    StopWaitingForRate();
    Messenger::Broadcast(ConstantVar::Messenger_OpenTransitionUI);
}

void SuccessUI::OnDestroy() {
    // The listener is bound to this object, so it must not outlive it.
    StopWaitingForRate();
}
