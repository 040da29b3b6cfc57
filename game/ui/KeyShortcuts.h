#pragma once
// KeyShortcuts: the keyboard's part in the screens, for play on a desktop or in a browser. Space or Enter
// presses the main button of the screen in front: the tip mask, the fail screen's continue (while a video
// is offered) or else its restart, the success screen's next level, a prompt's green button. It goes
// through the same hit test a finger's tap does, so a button that is hidden, still fading in or covered
// by another screen does not react. M switches the sound on or off, as the HUD's sound button does.
//
// The other keys live where their work is: Escape is the screen manager's back key, the arrows and A/D
// turn the tower (PlatformControl), F11 and F are the window's or the page's fullscreen.
#include "engine/core/Behaviour.h"

class KeyShortcuts : public engine::Behaviour {
    ENGINE_COMPONENT(KeyShortcuts)

    // The screens' main buttons, those of the screens that open above others first; the first of them
    // that a tap would press now is the one.
    static constexpr const char* MainButtons[] = {"QuitCloseBtn", "RateYesBtn", "RateBtn",     "TipMask/Mask",
                                                  "ContinueBtn",  "RestartBtn", "NextLevelBtn"};

    void Update() override;
    // Presses the main button of the screen in front; false when no screen has one to press now.
    bool PressMainButton();
    // The sound on or off, and the HUD's icon with it.
    static void ToggleSoundByKey();
};
