#pragma once
// UIState: what a screen is (UIForm), how it stacks with the others (UIType) and how its background mask
// was made (UIBgMaskType). Each screen object carries one; the screen manager decides by it.
#include <cstdint>

enum class UIForm : int32_t {
    GameUI = 0,
    DeadUI = 1,
    SuccessUI = 2,
    BallUI = 3,
    BallStateUI = 4,
    RateUI = 5,
    QuitUI = 6,
    TransitionUI = 7,
};

// A window lies over the full screen, which stays open below it; queue screens pile up above both.
enum class UIType : int32_t { Window = 0, Queue = 1, FullScreen = 2 };

// Only Opacity changes what the code does: such a mask is made fully opaque when its screen opens.
enum class UIBgMaskType : int32_t { Lucency = 0, ImPenetrable = 1, Transparent = 2, Opacity = 3 };

struct UIState {
    UIForm uiForm = UIForm::GameUI;
    UIType uiType = UIType::FullScreen;
    UIBgMaskType uiBgMaskType = UIBgMaskType::Lucency;
};

// The screen's name as the trace writes it ("DeadUI").
const char* UIFormName(UIForm form);
