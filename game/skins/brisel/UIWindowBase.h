#pragma once
// UIWindowBase: a window of the framework, a prefab object shown and hidden by UIManagerBase. The manager
// calls the virtual operations below; a window registers its controls with ids and hears their clicks in
// OnButtonClick. UICoroutineWindow and UINormalWindow are the two ways of hiding, Dialog the modal kind.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/input/InputEvent.h"
#include "game/skins/brisel/WindowCoreData.h"

namespace engine {
class GameObject;
}

namespace Brisel {

class UIWindowBase : public engine::Behaviour {
public:
    WindowCoreData windowData;
    // Shown and taking input; false from the moment it starts to hide.
    bool Enable = false;

    void Awake() override { OnAwakeInit(); }

    // Once, when the window object is created.
    virtual void OnAwakeInit() {}
    // Every time it is shown.
    virtual void OnShowWindow(const WindowCoreData& /*data*/) {}
    // Starts the hide animation; returns how many seconds it takes.
    virtual float OnPreHideWindow() { return 0.0f; }
    virtual void OnHideWindow() {}
    virtual void OnDestroyWindow() {}
    // A key released while the window is on top.
    virtual void HandleKeyUp(engine::KeyCode /*key*/) {}
    // A click on a control registered with RegisterButton.
    virtual void OnButtonClick(const std::string& /*buttonName*/, int /*buttonId*/) {}
    // The window's key in the manager.
    virtual int Key() const = 0;
    // Hides the window; `onFinish` runs once it is hidden.
    virtual void InternalHide(std::function<void()> onFinish = {}) = 0;

    // A click on the button of `control` (while the button is enabled) calls OnButtonClick(its name, id).
    void RegisterButton(engine::GameObject* control, int id);
};

// Hides after its hide animation, waited for in real time (a paused game still closes its dialogs).
class UICoroutineWindow : public UIWindowBase {
public:
    void InternalHide(std::function<void()> onFinish = {}) override;
};

// Hides at once, with every other shown window.
class UINormalWindow : public UIWindowBase {
public:
    void InternalHide(std::function<void()> onFinish = {}) override;
};

}  // namespace Brisel
