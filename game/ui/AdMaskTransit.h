#pragma once
// AdMaskTransit: a white or black veil around an interstitial. Nothing in the game starts it. The veil
// fades in; the white one then asks for an interstitial and, with one shown, waits until it closes (and
// 0.1 s more). Then the next run starts and the veil fades out again.
#include "engine/core/Ref.h"
#include "game/core/Singletons.h"

namespace engine {
class Panel;
class Sprite;
class TweenAlpha;
}  // namespace engine

class AdMaskTransit : public MSingleton<AdMaskTransit> {
    ENGINE_COMPONENT(AdMaskTransit)

    static constexpr float AfterAdDelay = 0.1f;
    static constexpr int WhiteDepth = -1;
    static constexpr int BlackDepth = 6;

    engine::Ref<engine::Panel> uiPanel;
    engine::Ref<engine::Sprite> whiteMask;
    engine::Ref<engine::Sprite> blackMask;
    engine::Ref<engine::TweenAlpha> whiteMaskTween;
    engine::Ref<engine::TweenAlpha> blackMaskTween;
    engine::Ref<engine::Sprite> currMask;
    engine::Ref<engine::TweenAlpha> currMaskTween;
    bool isWhiteType = false;

    void OnDestroy() override;

    void StartCor_Without(bool isWhite);
    void AfterFadeIn();
    void AdBeClosed();
    void StartGame();
    void AfterFadeOut();

private:
    // Runs `next` when the veil's fade has finished.
    void AfterFade(const char* name, void (AdMaskTransit::*next)());
    bool waitingForAd_ = false;
};
