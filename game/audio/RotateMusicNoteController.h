#pragma once
// RotateMusicNoteController: the spinning music-note decorations of the piano look.
// Empty for now: filled in with the piano and music visuals.
#include "game/core/Singletons.h"

class RotateMusicNoteController : public MSingleton<RotateMusicNoteController> {
    ENGINE_COMPONENT(RotateMusicNoteController)

    void DespawnAllNote() {}
};
