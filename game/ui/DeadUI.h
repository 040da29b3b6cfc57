#pragma once
// DeadUI: the fail screen after a death (all but the player's very first). It shows how far the level got,
// the score and the best, and offers two ways on: continue the run by watching a rewarded video (once per
// run, for `continueTime` seconds, only when a video is ready), or restart behind the curtain. The restart
// button comes 3 s after the screen is built.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/BaseUI.h"

namespace engine {
class GameObject;
class Label;
class Slider;
class Sprite;
class TweenAlpha;
class TweenPosition;
class TweenScale;
class Widget;
}  // namespace engine

class DeadUI : public BaseUI {
    ENGINE_COMPONENT(DeadUI)

    static constexpr float BuildDelay = 0.4f;
    static constexpr float RestartDelay = 3.0f;
    static constexpr float NewBestDelay = 0.5f;
    static constexpr float MaxShownProgress = 0.99f;

    engine::Ref<engine::Label> level;
    engine::Ref<engine::Slider> levelProcessUISlider;
    engine::Ref<engine::Label> processUILabel;
    engine::Ref<engine::Label> currScoreUILabel;
    engine::Ref<engine::Label> bestScoreUILabel;
    engine::Ref<engine::GameObject> bestUISprite;
    engine::Ref<engine::Label> gameUIScoreUILabel;
    engine::Ref<engine::GameObject> ContinueBtn;
    engine::Ref<engine::Sprite> continueTimerSprite;
    float continueTime = 5.0f;
    float timer = 0.0f;
    bool isShowContinueBtn = false;
    engine::Ref<engine::GameObject> restartBtn;
    engine::Ref<engine::GameObject> tapToRestartLabel;
    engine::Ref<engine::GameObject> centerUI;
    engine::Ref<engine::GameObject> downBg;
    engine::Ref<engine::TweenPosition> adsNotReadyTP;
    engine::Ref<engine::GameObject> newBestObj;
    engine::Ref<engine::TweenAlpha> ta01;
    engine::Ref<engine::TweenAlpha> ta02;
    engine::Ref<engine::TweenScale> ts01;
    std::vector<engine::Ref<engine::Widget>> fadeOutUIWidget;
    bool isAddAdsListener = false;
    bool isWaitingContinueBtn = false;
    bool isFadeOut = false;

    void Init() override;
    void Hide() override;
    void Update() override;
    void OnDestroy() override;

    void InitMethod();
    void ShowRestartBtn();
    void PlayNewBestTip();
    void HideContinueBtn();
    void ReviveAction();
    void ClickReviveBtn();
    void ClickRestartBtn();

    // The progress as the screen shows it: at most 0.99, and its percentage truncated ("56% 完成度").
    static float ShownProgress(float process);
    static std::string ProgressText(float shown);

private:
    void ShowStoryProgress();
    void OfferContinue(bool offer);
    void ShowBestOrNewBest();
};
