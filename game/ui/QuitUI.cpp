/*
 * Ties the pause flag and the click records to the shared prompt: opening raises
 * GameController::isPauseUI, hiding lowers it, and each button first passes ButtonMayAct, so a tap
 * during the closing animation neither quits nor broadcasts.
 */
#include "game/ui/QuitUI.h"

#include "engine/core/Scene.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/services/FlurryManager.h"
#include "game/services/Platform.h"

void QuitUI::Init() {
    PromptUI::Init();
    GameController::isPauseUI = true;
    FlurryManager::RecordFlurry(FlurryManager::Event_UI::Button_Clicks, "Escape");
}

void QuitUI::Hide() {
    PromptUI::Hide();
    // Lowered as soon as hiding is asked for, without waiting for HideMethod at the end of the
    // animation.
    GameController::isPauseUI = false;
}

void QuitUI::ClickQuitBtn() {
    if (!ButtonMayAct()) return;
    FlurryManager::RecordFlurry(FlurryManager::Event_UI::Button_Clicks, "Quit_Quit");
    Platform::SetNotificationAlarm();
    scene().RequestQuit();
}

void QuitUI::ClickCloseBtn() {
    if (!ButtonMayAct()) return;
    Messenger::Broadcast(ConstantVar::Messenger_HideQueue);
    Messenger::Broadcast(ConstantVar::Messenger_ClickRateBtn);
    FlurryManager::RecordFlurry(FlurryManager::Event_UI::Button_Clicks, "Quit_Close");
}
