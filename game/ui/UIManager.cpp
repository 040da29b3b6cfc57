/*
 * Keeps the open screens in three layers and turns messages and the back key into ShowUI calls.
 * ShowUI finds the screen of a form and picks the layer from its uiType; the layer's method hides
 * or freezes what is in the way, runs Init and only then records the screen as open. The hide
 * methods take screens out of the same three fields and, except in HideAll and HideFullScreen,
 * unfreeze what lies below. The curtain between runs stays outside the layers and is started
 * directly.
 */
#include "game/ui/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/widgets/Panel.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/skins/brisel/UIManagerBase.h"
#include "game/ui/BaseUI.h"
#include "game/ui/GameUI.h"
#include "game/ui/QuitUI.h"
#include "game/ui/TipMask.h"
#include "game/ui/TransitionUI1.h"

namespace {

struct Subscription {
    const char* message;
    void (UIManager::*handler)();
};

// Awake and OnDestroy both walk this table, so an entry added here is subscribed and unsubscribed
// alike.
const Subscription kSubscriptions[] = {
    {ConstantVar::Messenger_StartGame, &UIManager::StartGame},
    {ConstantVar::Messenger_Revive, &UIManager::Revive},
    {ConstantVar::Messenger_GameFail, &UIManager::Fail},
    {ConstantVar::Messenger_GameSuccess, &UIManager::Success},
    {ConstantVar::Messenger_OpenBallSkins, &UIManager::OpenBallSkins},
    {ConstantVar::Messenger_HideWindow, &UIManager::HideWindow},
    {ConstantVar::Messenger_OpenBallState, &UIManager::OpenBallState},
    {ConstantVar::Messenger_HideQueue, &UIManager::HideQueue},
    {ConstantVar::Messenger_OpenRateUI, &UIManager::OpenRateUI},
    {ConstantVar::Messenger_OpenTransitionUI, &UIManager::OpenTransitionUI},
};

}  // namespace

void UIManager::Awake() {
    MSingleton<UIManager>::Awake();
    for (const Subscription& s : kSubscriptions) Messenger::AddListener(s.message, this, s.handler);
}

void UIManager::OnDestroy() {
    for (const Subscription& s : kSubscriptions) Messenger::RemoveListener(s.message, this, s.handler);
}

int UIManager::GetCurrScore() {
    return GameUI::CurrScore();
}

BaseUI* UIManager::ScreenOf(UIForm form) const {
    const engine::Ref<engine::GameObject>* object = nullptr;
    switch (form) {
        case UIForm::GameUI:
            object = &gameUI;
            break;
        case UIForm::DeadUI:
            object = &failUI;
            break;
        case UIForm::SuccessUI:
            object = &successUI;
            break;
        case UIForm::BallUI:
            object = &ballUI;
            break;
        case UIForm::BallStateUI:
            object = &ballStateUI;
            break;
        case UIForm::RateUI:
            object = &rateUI;
            break;
        case UIForm::QuitUI:
            object = &closeUI;
            break;
        case UIForm::TransitionUI:
            object = &transitionUI;
            break;
    }
    // Null stands for a form without a case, a reference the scene did not set, or an object
    // without a BaseUI; ShowUI then does nothing.
    return object && *object ? (*object)->GetComponent<BaseUI>() : nullptr;
}

bool UIManager::IsQueued(const BaseUI* s) const {
    for (const auto& queued : currStackUI) {
        if (queued.get() == s) return true;
    }
    return false;
}

BaseUI* UIManager::BelowQueue() const {
    if (currWindowUI) return currWindowUI.get();
    return currFullScreenUI.get();
}

void UIManager::ShowUI(UIForm form) {
    BaseUI* s = ScreenOf(form);
    if (!s) return;
    // A screen already open in its layer is left as it is, without a second Init. Revive counts on
    // this when the HUD is still up.
    switch (s->state.uiType) {
        case UIType::FullScreen:
            if (currFullScreenUI.get() != s) ShowFullScreen(s);
            break;
        case UIType::Window:
            if (currWindowUI.get() != s) ShowWindow(s);
            break;
        case UIType::Queue:
            if (!IsQueued(s)) ShowQueue(s);
            break;
    }
}

void UIManager::ShowFullScreen(BaseUI* s) {
    // Layers are cleared from the top down. The outgoing full screen may be unfrozen on the way,
    // just before it is hidden itself.
    HideAllQueue();
    HideWindow();
    HideFullScreen();
    s->Init();
    currFullScreenUI = s;
}

void UIManager::ShowWindow(BaseUI* s) {
    HideAllQueue();
    HideWindow();
    // The two calls above may have unfrozen the full screen, so it is frozen again after them.
    if (currFullScreenUI) currFullScreenUI->Freeze();
    s->Init();
    currWindowUI = s;
}

void UIManager::ShowQueue(BaseUI* s) {
    // A quit prompt taken off the stack no longer counts as queued, so a request made while its
    // hide tween plays is turned away here, before anything below is frozen.
    if (s->state.uiForm == UIForm::QuitUI) {
        auto* quit = dynamic_cast<QuitUI*>(s);
        if (quit && quit->IsPlayHideTween()) return;
    }
    // Freezing the topmost screen is enough, as those under it were frozen when they were covered.
    if (!currStackUI.empty()) {
        currStackUI.back()->Freeze();
    } else if (BaseUI* below = BelowQueue()) {
        below->Freeze();
    }
    // Counted before the push, so the first queue screen gets depth 30 and the third 32.
    if (auto* panel = s->gameObject()->GetComponent<engine::Panel>())
        panel->depth = QueueBaseDepth + static_cast<int>(currStackUI.size());
    s->Init();
    currStackUI.push_back(s);
}

void UIManager::HideQueue() {
    if (currStackUI.empty()) return;
    // Copied because pop_back destroys the element. The screen is off the stack before Hide runs,
    // so code called from there no longer finds it as the top.
    engine::Ref<BaseUI> top = currStackUI.back();
    currStackUI.pop_back();
    if (top) top->Hide();
    if (!currStackUI.empty()) {
        currStackUI.back()->UnFreeze();
    } else if (BaseUI* below = BelowQueue()) {
        below->UnFreeze();
    }
}

void UIManager::HideWindow() {
    if (!currWindowUI) return;
    currWindowUI->Hide();
    currWindowUI.reset();
    if (currFullScreenUI) currFullScreenUI->UnFreeze();
}

void UIManager::HideFullScreen() {
    if (!currFullScreenUI) return;
    currFullScreenUI->Hide();
    currFullScreenUI.reset();
}

void UIManager::HideAllQueue() {
    while (!currStackUI.empty()) {
        engine::Ref<BaseUI> top = currStackUI.back();
        currStackUI.pop_back();
        if (top) top->Hide();
    }
    // Runs once after the loop, so queue screens that were covered are hidden without being
    // unfrozen first. It also runs when the queue was empty to begin with.
    if (BaseUI* below = BelowQueue()) below->UnFreeze();
}

void UIManager::HideAll() {
    while (!currStackUI.empty()) {
        engine::Ref<BaseUI> top = currStackUI.back();
        currStackUI.pop_back();
        if (top) top->Hide();
    }
    // With a window open, the full screen under it is neither hidden nor unfrozen.
    if (currWindowUI) {
        currWindowUI->Hide();
        currWindowUI.reset();
    } else {
        HideFullScreen();
    }
}

BaseUI* UIManager::TopScreen() const {
    if (!currStackUI.empty()) return currStackUI.back().get();
    return BelowQueue();
}

void UIManager::Update() {
    const engine::Input* input = scene().services().input;
    if (!input) return;
    // A dialog of the window framework (the daily bonus) above the screens hears the keys first.
    Brisel::UIManagerBase* windows = Brisel::UIManagerBase::InstanceOrNull();
    if (windows && windows->HandleKeys(*input)) return;
    if (!input->BackKeyReleased()) return;
    TipMask* tip = TipMask::InstanceOrNull();
    // An open tip mask uses up the back key, so neither the screens nor the quit prompt react to
    // it.
    if (tip && tip->GetIsOpen()) return;
    // A screen returns true when it has dealt with the key itself. Otherwise the quit prompt is
    // asked for, which ShowUI ignores if it is already queued.
    if (BaseUI* top = TopScreen(); top && top->OnBackKey()) return;
    ShowUI(UIForm::QuitUI);
}

void UIManager::StartGame() {
    ShowUI(UIForm::GameUI);
}

void UIManager::Revive() {
    ShowUI(UIForm::GameUI);
    // By now the HUD is the current full screen, whether it was open all along or has just
    // replaced the fail screen; in the second case ReviveInit runs after Init. The cast gives null
    // if the HUD could not be opened.
    if (auto* hud = dynamic_cast<GameUI*>(currFullScreenUI.get())) hud->ReviveInit();
}

void UIManager::Fail() {
    TipMask* tip = TipMask::InstanceOrNull();
    // The very first death of the install shows what killed the ball instead of the fail screen. A scene
    // without the tip mask still gets the fail screen rather than no way on at all.
    if (GameController::GetIsFirstDead() && tip) {
        // Reached only with a mask to open, so a scene without one leaves the flag as it was.
        GameController::SetFirstDead();
        tip->OpenTipMask();
        return;
    }
    ShowUI(UIForm::DeadUI);
}

void UIManager::Success() {
    ShowUI(UIForm::SuccessUI);
    // The success screen has taken the HUD's place as current full screen, so the HUD is reached
    // through its scene object.
    if (GameUI* hud = gameUI ? gameUI->GetComponent<GameUI>() : nullptr) hud->IsPassUI(true);
}

void UIManager::OpenBallSkins() {
    ShowUI(UIForm::BallUI);
}
void UIManager::OpenBallState() {
    ShowUI(UIForm::BallStateUI);
}
void UIManager::OpenRateUI() {
    ShowUI(UIForm::RateUI);
}
void UIManager::OpenQuitUI() {
    ShowUI(UIForm::QuitUI);
}
void UIManager::OpenFailUI() {
    ShowUI(UIForm::DeadUI);
}

void UIManager::OpenTransitionUI() {
    if (transitionUI1) transitionUI1->Init();
}
