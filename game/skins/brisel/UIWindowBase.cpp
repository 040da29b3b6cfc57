/*
 * Connects buttons to their window and carries out the two ways of hiding one. A click reaches
 * OnButtonClick through a handler that holds the window by engine::Ref and tests it before use.
 * Both hides clear Enable first, call OnPreHideWindow, and finish by removing the window if
 * destroyAfterHide is set. The coroutine hide gets there through FinishHide after a timed wait,
 * the normal one in a single pass.
 */
#include "game/skins/brisel/UIWindowBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/widgets/Button.h"
#include "game/skins/brisel/UIManagerBase.h"

namespace Brisel {

void UIWindowBase::RegisterButton(engine::GameObject* control, int id) {
    auto* button = control ? control->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->onClick.Add([window = engine::Ref<UIWindowBase>(this), name = control->name(), id] {
        if (window) window->OnButtonClick(name, id);
    });
}

namespace {

// What is left of a hide once the window is off the screen.
void FinishHide(UIWindowBase& window, UIManagerBase* manager, const std::function<void()>& onFinish) {
    const int key = window.Key();
    if (manager) manager->HideWindow(key, &window);
    window.OnHideWindow();
    if (onFinish) onFinish();
    if (window.windowData.destroyAfterHide) {
        if (manager) manager->RemoveWindow(key, &window);
        window.OnDestroyWindow();
    }
}

}  // namespace

void UICoroutineWindow::InternalHide(std::function<void()> onFinish) {
    Enable = false;
    const float seconds = OnPreHideWindow();
    UIManagerBase* manager = UIManagerBase::InstanceOrNull();
    // The wait runs on the manager, which stays active while the window goes.
    engine::Behaviour* runner = manager ? static_cast<engine::Behaviour*>(manager) : this;
    float waited = 0.0f;
    runner->StartRoutine([window = engine::Ref<UICoroutineWindow>(this),
                          manager = engine::Ref<UIManagerBase>(manager), onFinish = std::move(onFinish),
                          seconds, waited, runner]() mutable {
        if (!window) return engine::Wait::Done();
        // With seconds at 0.25 and frames of 0.1 s, waited goes 0.1, 0.2, 0.3 and the third call
        // finishes the hide. With seconds at 0 the first call finishes it.
        if (waited < seconds) {
            waited += runner->time().unscaledDeltaTime;
            if (waited < seconds) return engine::Wait::NextFrame();
        }
        FinishHide(*window, manager.get(), onFinish);
        return engine::Wait::Done();
    });
}

void UINormalWindow::InternalHide(std::function<void()> onFinish) {
    Enable = false;
    // The returned seconds are dropped: nothing here waits, so a given onFinish has already run
    // when this method returns.
    OnPreHideWindow();
    UIManagerBase* manager = UIManagerBase::InstanceOrNull();
    if (manager) manager->HideAllShowingWindow(windowData.hideTopBar);
    if (onFinish) onFinish();
    if (windowData.destroyAfterHide) {
        if (manager) manager->RemoveWindow(Key(), this);
        OnDestroyWindow();
    }
}

}  // namespace Brisel
