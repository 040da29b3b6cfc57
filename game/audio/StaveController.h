#pragma once
// StaveController: the music stave that runs down the column in the piano look and lights the note being
// played. Empty for now: filled in with the piano and music visuals.
#include "game/core/Singletons.h"

namespace engine {
class Transform;
}

class StaveController : public MSingleton<StaveController> {
    ENGINE_COMPONENT(StaveController)

    void BornCylinders(engine::Transform* /*cylinderTrans*/) {}
    void DespawnAllCylinders() {}
};
