/*
 * Runs the veil as a chain of callbacks in which each step arms the next: StartCor_Without,
 * AfterFadeIn, AdBeClosed if an ad is up, StartGame, AfterFadeOut. The mask and tween chosen at
 * the start serve the whole chain, and waitingForAd_ records whether the close listener is
 * registered.
 */
#include "game/ui/AdMaskTransit.h"

#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/widgets/Panel.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/services/AdsController.h"
#include "game/ui/UIBuild.h"

void AdMaskTransit::AfterFade(const char* name, void (AdMaskTransit::*next)()) {
    if (engine::TweenAlpha* fade = currMaskTween.get()) {
        // One tween serves both fades, so the old callback is cleared; otherwise the fade out
        // would run AfterFadeIn again.
        fade->onFinished.Clear();
        fade->onFinished.Add(UICall(this, next));
        return;
    }
    // Without a tween the chain still advances, through a call with no delay.
    CancelInvoke(name);
    Invoke(name, 0.0f, next);
}

void AdMaskTransit::StartCor_Without(bool isWhite) {
    isWhiteType = isWhite;
    if (uiPanel) uiPanel->depth = isWhite ? WhiteDepth : BlackDepth;
    currMask = isWhite ? whiteMask : blackMask;
    currMaskTween = isWhite ? whiteMaskTween : blackMaskTween;
    if (whiteMask) whiteMask->SetAlpha(0.0f);
    if (blackMask) blackMask->SetAlpha(0.0f);
    if (currMask) {
        currMask->colliderEnabled = true;
        currMask->SetAlpha(0.01f);
    }
    if (currMaskTween) {
        currMaskTween->from = 0.01f;
        currMaskTween->to = 1.0f;
        currMaskTween->ResetToBeginning();
        currMaskTween->PlayForward();
    }
    AfterFade("AfterFadeIn", &AdMaskTransit::AfterFadeIn);
}

void AdMaskTransit::AfterFadeIn() {
    AdsController* ads = isWhiteType ? AdsController::InstanceOrNull() : nullptr;
    if (ads) ads->ShowFullScreenAd();
    // Asked after the request: if no ad came up, there is no closing to wait for and the run
    // starts at once.
    if (ads && ads->IsShowInterstitial()) {
        if (!waitingForAd_) {
            waitingForAd_ = true;
            Messenger::AddListener(ConstantVar::Messenger_CloseInterstitialAd, this,
                                   &AdMaskTransit::AdBeClosed);
        }
        return;
    }
    StartGame();
}

void AdMaskTransit::AdBeClosed() {
    // Unsubscribing first keeps a later ad's closing from starting another run.
    Messenger::RemoveListener(ConstantVar::Messenger_CloseInterstitialAd, this, &AdMaskTransit::AdBeClosed);
    waitingForAd_ = false;
    CancelInvoke("StartGame");
    Invoke("StartGame", AfterAdDelay, &AdMaskTransit::StartGame);
}

void AdMaskTransit::StartGame() {
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);
    // Armed before the reverse play, so its end finds the new callback.
    AfterFade("AfterFadeOut", &AdMaskTransit::AfterFadeOut);
    if (currMaskTween) currMaskTween->PlayReverse();
}

void AdMaskTransit::AfterFadeOut() {
    if (!currMask) return;
    currMask->colliderEnabled = false;
    // The reversed tween ends at 0.01, so the last trace is removed here.
    currMask->SetAlpha(0.0f);
}

void AdMaskTransit::OnDestroy() {
    if (waitingForAd_)
        Messenger::RemoveListener(ConstantVar::Messenger_CloseInterstitialAd, this,
                                  &AdMaskTransit::AdBeClosed);
    waitingForAd_ = false;
}
