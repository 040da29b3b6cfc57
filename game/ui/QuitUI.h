#pragma once
// QuitUI: the prompt the back key opens above whatever is showing: leave the game, or go back to it.
#include "game/ui/PromptUI.h"

class QuitUI : public PromptUI {
    ENGINE_COMPONENT(QuitUI)

    void Init() override;
    void Hide() override;

    void ClickQuitBtn();
    void ClickCloseBtn();
};
