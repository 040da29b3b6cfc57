#pragma once
// TransitionUI: the curtain as a managed screen. Nothing in the game opens it (the runs use TransitionUI1);
// it closes, asks for an interstitial, and when none is shown opens at once; with one shown it blinks its
// loading dots until the ad closes and opens 0.1 s after. The next run starts once it is open again.
#include "game/ui/BaseUI.h"
#include "game/ui/CurtainPanels.h"

class TransitionUI : public BaseUI {
    ENGINE_COMPONENT(TransitionUI)

    static constexpr float AfterAdDelay = 0.1f;

    CurtainPanels panels;

    void Init() override;
    void OnDestroy() override;

    void AfterClose();
    void OnInterstitialAdClosed();
    void OpenCurtain();
    void AfterOpen();
    void Blink();

private:
    bool waitingForAd_ = false;
};
