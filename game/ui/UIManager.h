#pragma once
// UIManager: decides which screens are visible. At most one full screen (HUD, fail, success) and one
// window (the skin gallery) are open; queue screens (prompts) pile up above them, and every open screen
// below the topmost one is frozen. It opens screens on the run's messages and the quit prompt on the back
// key, and tells everyone the run's score.
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Singletons.h"
#include "game/ui/UIState.h"

namespace engine {
class GameObject;
}
class BaseUI;
class TransitionUI1;

class UIManager : public MSingleton<UIManager> {
    ENGINE_COMPONENT(UIManager)

    // The screens, set by the scene.
    engine::Ref<engine::GameObject> gameUI, ballUI, failUI, successUI, ballStateUI, rateUI, closeUI,
        transitionUI;
    engine::Ref<TransitionUI1> transitionUI1;

    engine::Ref<BaseUI> currFullScreenUI;
    engine::Ref<BaseUI> currWindowUI;
    std::vector<engine::Ref<BaseUI>> currStackUI;  // back = top

    // Queue screens draw above everything the manager opens, the newest on top.
    static constexpr int QueueBaseDepth = 30;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void ShowUI(UIForm form);
    void ShowFullScreen(BaseUI* s);
    void ShowWindow(BaseUI* s);
    void ShowQueue(BaseUI* s);
    void HideFullScreen();
    void HideWindow();
    void HideQueue();
    void HideAllQueue();
    void HideAll();

    // The HUD's score of the run.
    static int GetCurrScore();
    bool IsQueued(const BaseUI* s) const;

    // Message handlers.
    void StartGame();
    void Revive();
    void Fail();
    void Success();
    void OpenBallSkins();
    void OpenBallState();
    void OpenRateUI();
    void OpenQuitUI();
    void OpenFailUI();
    void OpenTransitionUI();

private:
    BaseUI* ScreenOf(UIForm form) const;
    // The open screen right below the queue: the window, else the full screen.
    BaseUI* BelowQueue() const;
    // The topmost open screen: the top of the queue, else the window, else the full screen.
    BaseUI* TopScreen() const;
};
