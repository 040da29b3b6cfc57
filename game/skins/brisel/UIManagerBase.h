#pragma once
// UIManagerBase: the window framework's manager. It shows window prefabs by resource path, one instance
// each, above the game's screens, with a background collider that shades and blocks what lies under a
// dialog; it keeps the shown dialogs in a stack (the top one hears the back key and Backspace) and hides
// and removes windows when they ask. Windows are kept under their own Key().
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Singletons.h"
#include "game/skins/brisel/WindowCoreData.h"

namespace engine {
class GameObject;
class Input;
}  // namespace engine

namespace Brisel {

class UIWindowBase;

class UIManagerBase : public MSingleton<UIManagerBase> {
    ENGINE_COMPONENT(UIManagerBase)

    // The canvas object windows are placed under (the UI root), set by the scene.
    engine::Ref<engine::GameObject> uiRoot;
    // Panel depth of the lowest shown dialog; each dialog above it two more.
    int baseDepth = 45;

    // Shows the window prefab at `path` (made on first use), on top. None when the prefab cannot be made
    // or holds no window.
    UIWindowBase* ShowWindowByPath(const std::string& path);
    // Starts hiding the window under `key`, when it is shown.
    void DismissDialog(int key);
    // Takes a window off the screen (the end of its hide).
    void HideWindow(int key, UIWindowBase* window);
    // Forgets the window and destroys its object.
    void RemoveWindow(int key, UIWindowBase* window);
    // Hides every shown window, fixed ones only when `includeFixed`.
    void HideAllShowingWindow(bool includeFixed);

    UIWindowBase* GetWindow(int key) const;
    bool IsShowing(int key) const;
    // The shown dialog on top, or none.
    UIWindowBase* TopDialog() const;
    // Hands a released back key or Backspace to the top dialog; true when a dialog is shown (the keys are
    // then its own, never the screens' below).
    bool HandleKeys(const engine::Input& input);

private:
    void AddBackgroundCollider(UIWindowBase& window);

    std::map<int, engine::Ref<UIWindowBase>> windows_;
    std::map<std::string, int> paths_;  // resource path -> key of the window made from it
    std::vector<int> shown_;            // keys, bottom to top
};

}  // namespace Brisel
