/*
 * Covers the screen, broadcasts the start of the next run behind the closed panels and uncovers it
 * again. Init reaches InitAnima at once or, with an ad on screen, after AdDelay; the end of the
 * closing then calls DoBetweenTransitionUI, and the end of the opening calls Hide.
 */
#include "game/ui/TransitionUI1.h"

#include "engine/core/GameObject.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/services/AdsController.h"
#include "game/ui/UIBuild.h"
#include "game/ui/UITrace.h"

void TransitionUI1::Init() {
    if (isClosing_) return;
    isClosing_ = true;
    AdsController* ads = AdsController::InstanceOrNull();
    if (ads) ads->ShowFullScreenAd();
    if (!ads || !ads->IsShowInterstitial()) {
        InitAnima();
        return;
    }
    CancelInvoke("InitAnima");
    Invoke("InitAnima", AdDelay, &TransitionUI1::InitAnima);
    // Brings the touch blocker up during the delay too, before the panels start to move.
    ShowCurtain();
}

void TransitionUI1::ShowCurtain() {
    if (curtain) curtain->SetActive(true);
    if (touchBlocker) touchBlocker->SetActive(true);
    panels.HideLoading();
    panels.ResetPanels();
}

void TransitionUI1::InitAnima() {
    ShowCurtain();
    panels.Close();
    TraceScreen(scene(), "TransitionUI1", true);
    panels.WhenMoved(UICall(this, &TransitionUI1::DoBetweenTransitionUI));
}

void TransitionUI1::DoBetweenTransitionUI() {
    // Has to be cleared before the opening ends, since Hide returns early while it is set.
    isClosing_ = false;
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);
    panels.Open();
    panels.HideLoading();
    panels.WhenMoved(UICall(this, &TransitionUI1::Hide));
}

void TransitionUI1::Hide() {
    if (isClosing_) return;  // a new curtain was asked for meanwhile
    if (curtain) curtain->SetActive(false);
    if (touchBlocker) touchBlocker->SetActive(false);
    TraceScreen(scene(), "TransitionUI1", false);
}
