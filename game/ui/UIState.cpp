/*
 * Maps each screen kind to a string literal, so the returned pointer stays valid for the whole
 * run; a value outside the enum passes the switch and reads as "?".
 */
#include "game/ui/UIState.h"

const char* UIFormName(UIForm form) {
    switch (form) {
        case UIForm::GameUI:
            return "GameUI";
        case UIForm::DeadUI:
            return "DeadUI";
        case UIForm::SuccessUI:
            return "SuccessUI";
        case UIForm::BallUI:
            return "BallUI";
        case UIForm::BallStateUI:
            return "BallStateUI";
        case UIForm::RateUI:
            return "RateUI";
        case UIForm::QuitUI:
            return "QuitUI";
        case UIForm::TransitionUI:
            return "TransitionUI";
    }
    return "?";
}
