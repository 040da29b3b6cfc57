#pragma once
// The window framework's descriptions of a window: how it is shown, stacked and hidden, and the ids of
// the framework's windows.
#include <vector>

namespace Brisel {

enum class UIWindowType { Normal = 0, Fixed = 1, Dialog = 2 };
enum class UIWindowShowMode { DoNothing = 0, HideOtherWindow = 1, DestoryOtherWindow = 2 };
enum class UIWindowColliderMode { None = 0, Normal = 1, WithBg = 2 };

enum class WindowID {
    WindowID_Invaild = 0,
    WindowID_MainMenu = 1,
    WindowID_Shop = 2,
    WindowID_Gaming = 3,
    WindowID_GameOver = 4,
    Dialog_Settings = 5,
    Dialog_Pause = 6,
    Dialog_DailyBonus = 7,
    Dialog_Rating = 8,
    Dialog_Exit = 9,
};

struct WindowCoreData {
    bool forceClearNavigation = false;
    bool hideTopBar = false;
    bool destroyAfterHide = false;
    bool adjustDepthWhenShow = true;
    UIWindowType windowType = UIWindowType::Normal;
    UIWindowShowMode showMode = UIWindowShowMode::HideOtherWindow;
    UIWindowColliderMode colliderMode = UIWindowColliderMode::None;
    float colliderAlpha = 0.6f;  // how dark the background collider shades what lies under the window
};

struct WindowNavigationData {
    int id = 0;
    std::vector<int> oldShowTargets;
};

}  // namespace Brisel
