/*
 * Runs the prompt's two pages: Init returns to the first, Yes turns to the second, and the other
 * two buttons end it by broadcasting Messenger_HideQueue and then Messenger_ClickRateBtn, the
 * message SuccessUI waits for before it goes on.
 */
#include "game/ui/RateUI.h"

#include "engine/core/GameObject.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/services/FlurryManager.h"
#include "game/services/Platform.h"

void RateUI::Init() {
    PromptUI::Init();
    if (obj1) obj1->SetActive(true);
    if (obj2) obj2->SetActive(false);
}

void RateUI::ClickYesBtn() {
    if (!ButtonMayAct()) return;
    // Only the page changes here; nothing is broadcast, so a waiting SuccessUI keeps waiting.
    if (obj1) obj1->SetActive(false);
    if (obj2) obj2->SetActive(true);
}

void RateUI::ClickRateBtn() {
    if (!ButtonMayAct()) return;
    Messenger::Broadcast(ConstantVar::Messenger_HideQueue);
    Platform::Rating();
    Messenger::Broadcast(ConstantVar::Messenger_ClickRateBtn);
    FlurryManager::RecordFlurry(FlurryManager::Event_UI::Button_Clicks, "Rate_Sure");
}

void RateUI::ClickCloseBtn() {
    if (!ButtonMayAct()) return;
    Messenger::Broadcast(ConstantVar::Messenger_HideQueue);
    Messenger::Broadcast(ConstantVar::Messenger_ClickRateBtn);
    FlurryManager::RecordFlurry(FlurryManager::Event_UI::Button_Clicks, "Rate_Close");
}
