/*
 * Plays the button click, or nothing without a SoundController instance.
 */
#include "game/ui/UISounds.h"

#include "game/audio/SoundController.h"

void PlayButtonSound() {
    if (SoundController* sound = SoundController::InstanceOrNull()) sound->PlayEffect(SoundsType::Button, false, 1.0f);
}
