/*
 * Gives the screens plain functions over the tower, difficulty and sound singletons, with a
 * fallback in those that look up an instance, so a screen can call them when that singleton does
 * not exist.
 */
#include "game/ui/RunLinks.h"

#include "game/audio/SoundController.h"
#include "game/difficulty/DifficultyLevelController.h"
#include "game/tower/PlatformManager.h"

float LevelProgress() {
    PlatformManager* tower = PlatformManager::InstanceOrNull();
    return tower ? tower->GetProcess() : 0.0f;
}

int TriggerPlatformCount() {
    return PlatformManager::GetTriggerPlatformCount();
}

std::string DifficultyNumbers() {
    int segment = 0, deaths = 0, degrades = 0;
    if (const DifficultyLevelController* d = DifficultyLevelController::InstanceOrNull()) {
        segment = d->CurrDifficultyLevel();
        deaths = d->CurrDeadCount();
        degrades = d->CurrContinueDegradeCount();
    }
    // Segment 3 with 2 deaths and 1 move down gives "3 2 1"; with no controller the result is "0 0
    // 0".
    return std::to_string(segment) + " " + std::to_string(deaths) + " " + std::to_string(degrades);
}

void PlayButtonSound() {
    if (SoundController* sound = SoundController::InstanceOrNull())
        sound->PlayEffect(SoundsType::Button, false, 1.0f);
}

bool IsSoundOn() {
    const SoundController* sound = SoundController::InstanceOrNull();
    // With no sound controller the switch reads as on.
    return !sound || sound->IsSoundOn();
}

void ToggleSound() {
    if (SoundController* sound = SoundController::InstanceOrNull()) sound->ClickSoundOnOffBtn();
}
