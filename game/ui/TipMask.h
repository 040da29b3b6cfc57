#pragma once
// TipMask: after the player's first death, darkens the screen and highlights the hazard that killed the
// ball; a tap continues the run. Empty for now: filled in with the tips.
#include "game/core/Singletons.h"

namespace engine {
class GameObject;
}

class TipMask : public MSingleton<TipMask> {
    ENGINE_COMPONENT(TipMask)

    // The hazard piece the ball died on, to highlight while the mask is open.
    void SetMaskPos(engine::GameObject* /*target*/) {}
};
