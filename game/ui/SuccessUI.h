#pragma once
// SuccessUI: the screen of a won story level. It announces the level just passed, shows the run's score
// and the best (with a banner when the run reached it), may ask the rate prompt, and then fades in the
// next-level button, which reacts only once its fade is over. The score carries into the next level.
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/BaseUI.h"

namespace engine {
class GameObject;
class Label;
class Tweener;
class TweenAlpha;
class TweenPosition;
class TweenScale;
class Widget;
}  // namespace engine

class SuccessUI : public BaseUI {
    ENGINE_COMPONENT(SuccessUI)

    static constexpr float BannerDelay = 0.1f;
    static constexpr float ChatDelay = 0.01f;
    static constexpr float NewBestDelay = 0.5f;
    static constexpr float NextDelay = 2.0f;
    static constexpr float OpeningMaskAlpha = 1.0f / 255.0f;

    engine::Ref<engine::Widget> sucessLabelBg;
    engine::Ref<engine::GameObject> npcBall;
    engine::Ref<engine::GameObject> chatPanel;
    engine::Ref<engine::Label> chatText;
    int currChatIndex = 0;
    engine::Ref<engine::Label> currScore;
    engine::Ref<engine::Label> bestScore;
    engine::Ref<engine::Label> bestScoreLabel;
    engine::Ref<engine::Label> passLevelLabel01;
    engine::Ref<engine::Label> passLevelLabel02;
    std::vector<engine::Ref<engine::Tweener>> passLevelLabel02Tweeners;
    engine::Ref<engine::Tweener> levelPassTween;
    engine::Ref<engine::GameObject> newBestObj;
    engine::Ref<engine::Label> newBestLabel01;
    engine::Ref<engine::Label> newBestLabel02;
    engine::Ref<engine::TweenAlpha> ta01;
    engine::Ref<engine::TweenAlpha> ta02;
    engine::Ref<engine::TweenScale> ts01;
    engine::Ref<engine::TweenPosition> passTP;
    engine::Ref<engine::TweenAlpha> passTA;
    engine::Ref<engine::TweenScale> passTS;
    engine::Ref<engine::GameObject> nextLevelBtn;
    engine::Ref<engine::TweenAlpha> nextLevelTA;
    engine::Ref<engine::Label> level;

    void Init() override;
    void OnDestroy() override;

    void CheckRate();
    void ShowLevelPassTween();
    void CheckIsChat();
    void AfterChat();
    void ShowPassLabel();
    void PlayNewBestTip();
    void ShowRate();
    void CloseRate();
    void Init1();
    void EnableNextLevelBtn();
    void ClickNextLevel();
    void NextLevel();
    void StartGame();

    // The level just won: the stored level has already moved on.
    static int PassedLevel();

private:
    void SetNextLevelCollider(bool enabled);
    void StopWaitingForRate();
    bool waitingForRate_ = false;
};
