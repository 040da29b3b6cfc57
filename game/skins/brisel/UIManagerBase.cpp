/*
 * Shows, stacks and removes windows that are made from prefabs. A path leads to a key and the key
 * to a live window, while shown_ holds the keys now on screen in stacking order. ShowWindowByPath
 * adds a key to that stack; DismissDialog only asks the window to begin hiding, and the key stays
 * until HideWindow takes it out. RemoveWindow then ends the window's life by destroying its
 * object.
 */
#include "game/skins/brisel/UIManagerBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/PrefabLibrary.h"
#include "engine/ui/widgets/Panel.h"
#include "game/skins/brisel/UIWindowBase.h"
#include "game/ui/UIBuild.h"
#include "game/ui/UITrace.h"

namespace Brisel {

UIWindowBase* UIManagerBase::GetWindow(int key) const {
    auto it = windows_.find(key);
    return it == windows_.end() ? nullptr : it->second.get();
}

bool UIManagerBase::IsShowing(int key) const {
    return std::find(shown_.begin(), shown_.end(), key) != shown_.end();
}

UIWindowBase* UIManagerBase::TopDialog() const {
    // Searches from the top of the stack down and passes over windows of other types, so a
    // non-dialog window above does not take the keys.
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        UIWindowBase* w = GetWindow(*it);
        if (w && w->windowData.windowType == UIWindowType::Dialog) return w;
    }
    return nullptr;
}

void UIManagerBase::AddBackgroundCollider(UIWindowBase& window) {
    engine::GameObject* object = window.gameObject();
    // A window that is shown again still has its collider, so a second one would darken the
    // background twice.
    if (object->transform()->Find("BgCollider")) return;
    engine::Widget* mask = UIMask(object, "BgCollider", Rgb(0, 0, 0, window.windowData.colliderAlpha), -10);
    mask->transform()->SetSiblingIndex(0);  // under everything of the window
}

UIWindowBase* UIManagerBase::ShowWindowByPath(const std::string& path) {
    auto made = paths_.find(path);
    // RemoveWindow leaves the path entry behind. Its key then finds no window, so the prefab is
    // made anew and the entry is written again below.
    UIWindowBase* window = made == paths_.end() ? nullptr : GetWindow(made->second);
    if (!window) {
        engine::PrefabLibrary* prefabs = scene().services().prefabs;
        engine::GameObject* object =
            prefabs ? prefabs->Instantiate(path, scene(), uiRoot ? uiRoot->transform() : nullptr) : nullptr;
        window = object ? object->GetComponent<UIWindowBase>() : nullptr;
        if (!window) {
            engine::Log::Error("UIManagerBase: no window at \"" + path + "\"");
            // An object without a window component would otherwise stay in the scene with nothing
            // keeping track of it.
            if (object) scene().Destroy(object);
            return nullptr;
        }
        windows_[window->Key()] = window;
        paths_[path] = window->Key();
    }
    const int key = window->Key();
    if (window->windowData.colliderMode == UIWindowColliderMode::WithBg) AddBackgroundCollider(*window);
    // A window already on screen keeps its place in the stack, so a key never appears twice.
    if (!IsShowing(key)) shown_.push_back(key);
    if (auto* panel = window->gameObject()->GetComponent<engine::Panel>())
        panel->depth = baseDepth + 2 * static_cast<int>(shown_.size() - 1);
    window->gameObject()->SetActive(true);
    // Enable is set before OnShowWindow because Dialog::Dismiss and the bonus dialog's taps do
    // nothing without it.
    window->Enable = true;
    window->OnShowWindow(window->windowData);
    TraceScreen(scene(), window->gameObject()->name(), true);
    return window;
}

void UIManagerBase::DismissDialog(int key) {
    UIWindowBase* window = GetWindow(key);
    if (window && window->Enable && IsShowing(key)) window->InternalHide();
}

void UIManagerBase::HideWindow(int key, UIWindowBase* window) {
    // The key is dropped even when the window is null, so a window that is gone cannot linger in
    // the stack.
    shown_.erase(std::remove(shown_.begin(), shown_.end(), key), shown_.end());
    if (!window) return;
    window->Enable = false;
    window->gameObject()->SetActive(false);
    TraceScreen(scene(), window->gameObject()->name(), false);
}

void UIManagerBase::RemoveWindow(int key, UIWindowBase* window) {
    auto it = windows_.find(key);
    // Another window may have taken over the key since, so the entry goes only if it still holds
    // this one. The object is destroyed in either case.
    if (it != windows_.end() && it->second.get() == window) windows_.erase(it);
    if (window) scene().Destroy(window->gameObject());
}

void UIManagerBase::HideAllShowingWindow(bool includeFixed) {
    // Works on a copy because HideWindow erases from shown_ during the loop.
    const std::vector<int> keys = shown_;
    for (int key : keys) {
        UIWindowBase* window = GetWindow(key);
        if (window && !includeFixed && window->windowData.windowType == UIWindowType::Fixed) continue;
        HideWindow(key, window);
    }
}

bool UIManagerBase::HandleKeys(const engine::Input& input) {
    UIWindowBase* top = TopDialog();
    if (!top) return false;
    for (engine::KeyCode key : {engine::KeyCode::Escape, engine::KeyCode::Backspace}) {
        // Enable is tested for each key, so a dialog disabled by the first does not hear the
        // second.
        if (input.GetKeyUp(key) && top->Enable) top->HandleKeyUp(key);
    }
    // True even if neither key was released: a shown dialog alone is enough to keep the keys from
    // the screens below.
    return true;
}

}  // namespace Brisel
