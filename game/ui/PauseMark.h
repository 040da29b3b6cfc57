#pragma once
// PauseMark: what the screen shows while the game is paused (the window lost the focus or was minimised,
// the page was hidden): the scene dimmed under "Paused" and how to go on. The loops run no frames then and
// only draw the last one again, so the mark is shown at once, at full strength, without a tween.
#include "engine/core/Ref.h"
#include "game/core/Singletons.h"

namespace engine {
class GameObject;
}

class PauseMark : public MSingleton<PauseMark> {
    ENGINE_COMPONENT(PauseMark)

public:
    engine::Ref<engine::GameObject> mark;  // the shade and the texts, hidden while the game runs

    // Shows the mark as the game pauses, hides it as it goes on.
    void Show(bool paused);
    bool Shown() const;
};
