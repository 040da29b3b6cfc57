#include "game/ui/RunLinks.h"

#if __has_include("game/tower/PlatformManager.h")
#include "game/tower/PlatformManager.h"
#define RINGFALL_HAS_TOWER 1
#endif
#if __has_include("game/audio/SoundController.h")
#include "game/audio/SoundController.h"
#define RINGFALL_HAS_SOUND 1
#endif
#if __has_include("game/difficulty/DifficultyLevelController.h")
#include "game/difficulty/DifficultyLevelController.h"
#define RINGFALL_HAS_DIFFICULTY 1
#endif

float LevelProgress() {
#ifdef RINGFALL_HAS_TOWER
    PlatformManager* tower = PlatformManager::InstanceOrNull();
    return tower ? tower->GetProcess() : 0.0f;
#else
    return 0.0f;
#endif
}

int TriggerPlatformCount() {
#ifdef RINGFALL_HAS_TOWER
    return PlatformManager::GetTriggerPlatformCount();
#else
    return 4;
#endif
}

std::string DifficultyNumbers() {
    int segment = 0, deaths = 0, degrades = 0;
#ifdef RINGFALL_HAS_DIFFICULTY
    if (const DifficultyLevelController* d = DifficultyLevelController::InstanceOrNull()) {
        segment = d->CurrDifficultyLevel();
        deaths = d->CurrDeadCount();
        degrades = d->CurrContinueDegradeCount();
    }
#endif
    return std::to_string(segment) + " " + std::to_string(deaths) + " " + std::to_string(degrades);
}

void PlayButtonSound() {
#ifdef RINGFALL_HAS_SOUND
    if (SoundController* sound = SoundController::InstanceOrNull()) sound->PlayEffect(SoundsType::Button, false, 1.0f);
#endif
}

bool IsSoundOn() {
#ifdef RINGFALL_HAS_SOUND
    const SoundController* sound = SoundController::InstanceOrNull();
    return !sound || sound->IsSoundOn();
#else
    return true;
#endif
}

void ToggleSound() {
#ifdef RINGFALL_HAS_SOUND
    if (SoundController* sound = SoundController::InstanceOrNull()) sound->ClickSoundOnOffBtn();
#endif
}
