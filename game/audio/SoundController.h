#pragma once
// SoundController: plays every sound of the game. Empty for now: filled in with the sound controller.
#include "game/audio/SoundsType.h"
#include "game/core/Singletons.h"

class SoundController : public MSingleton<SoundController> {
    ENGINE_COMPONENT(SoundController)

    void PlayEffect(SoundsType /*type*/, bool /*isLoop*/, float /*pitch*/) {}
};
