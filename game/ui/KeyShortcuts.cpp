/*
 * Turns key presses into the same actions as the screens' buttons, polling the input each frame
 * and doing nothing without one.
 */
#include "game/ui/KeyShortcuts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/UiCamera.h"
#include "game/ui/GameUI.h"
#include "game/ui/RunLinks.h"
#include "game/ui/UIManager.h"

void KeyShortcuts::Update() {
    const engine::Input* input = scene().services().input;
    if (!input) return;
    using engine::KeyCode;
    if (input->GetKeyDown(KeyCode::Space) || input->GetKeyDown(KeyCode::Enter)) PressMainButton();
    if (input->GetKeyDown(KeyCode::M)) ToggleSoundByKey();
}

bool KeyShortcuts::PressMainButton() {
    engine::UiCamera* ui = scene().FindObjectOfType<engine::UiCamera>();
    if (!ui) return false;
    for (const char* name : MainButtons) {
        // A name that can't be tapped now passes the turn to the next; the first that can ends the
        // search, so one press taps at most one button and Tap's result is returned.
        if (ui->CanTap(name)) return ui->Tap(name);
    }
    return false;
}

void KeyShortcuts::ToggleSoundByKey() {
    PlayButtonSound();
    ToggleSound();
    UIManager* manager = UIManager::InstanceOrNull();
    GameUI* hud = manager && manager->gameUI ? manager->gameUI->GetComponent<GameUI>() : nullptr;
    if (hud) hud->RefreshSoundIcon();
}
