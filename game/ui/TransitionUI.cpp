/*
 * Runs the curtain as a chain of callbacks. Init starts the panels closing, the end of that
 * movement calls AfterClose, and the end of the opening calls AfterOpen, which broadcasts the
 * start of the run before hiding the screen. An interstitial on screen holds the chain between
 * closing and opening until its close message arrives.
 */
#include "game/ui/TransitionUI.h"

#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/services/AdsController.h"
#include "game/ui/UIBuild.h"

void TransitionUI::Init() {
    BaseUI::Init();
    panels.HideLoading();
    panels.ResetPanels();
    panels.WhenMoved(UICall(this, &TransitionUI::AfterClose));
    panels.Close();
}

void TransitionUI::AfterClose() {
    AdsController* ads = AdsController::InstanceOrNull();
    if (ads) ads->ShowFullScreenAd();
    if (!ads || !ads->IsShowInterstitial()) {
        OpenCurtain();
        return;
    }
    panels.ShowLoading();
    InvokeRepeating("Blink", 0.0f, CurtainPanels::BlinkSeconds, &TransitionUI::Blink);
    // The flag keeps a single listener registered and tells OnDestroy whether there is one left to
    // remove.
    if (!waitingForAd_) {
        waitingForAd_ = true;
        Messenger::AddListener(ConstantVar::Messenger_CloseInterstitialAd, this,
                               &TransitionUI::OnInterstitialAdClosed);
    }
}

void TransitionUI::OnInterstitialAdClosed() {
    Messenger::RemoveListener(ConstantVar::Messenger_CloseInterstitialAd, this,
                              &TransitionUI::OnInterstitialAdClosed);
    waitingForAd_ = false;
    // Dropping a pending call first leaves just one opening scheduled.
    CancelInvoke("OpenCurtain");
    Invoke("OpenCurtain", AfterAdDelay, &TransitionUI::OpenCurtain);
}

void TransitionUI::OpenCurtain() {
    CancelInvoke("Blink");
    panels.HideLoading();
    panels.WhenMoved(UICall(this, &TransitionUI::AfterOpen));
    panels.Open();
}

void TransitionUI::AfterOpen() {
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);
    Hide();
}

void TransitionUI::Blink() {
    panels.Blink();
}

void TransitionUI::OnDestroy() {
    if (waitingForAd_)
        Messenger::RemoveListener(ConstantVar::Messenger_CloseInterstitialAd, this,
                                  &TransitionUI::OnInterstitialAdClosed);
    waitingForAd_ = false;
}
