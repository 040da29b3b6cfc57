#pragma once
// RotateMusicNoteController: the music-note decorations spawned around the tower in the piano look; when
// a tower is built they all go back to their pool.
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Singletons.h"

namespace engine {
class Transform;
}

class RotateMusicNoteController : public MSingleton<RotateMusicNoteController> {
    ENGINE_COMPONENT(RotateMusicNoteController)

public:
    std::vector<engine::Ref<engine::Transform>> notes;  // spawned from "Pool_Note"

    // The game spawns no notes of its own.
    void ShowNote() {}
    // Stops pending note work and returns every listed note to "Pool_Note".
    void DespawnAllNote();
};
