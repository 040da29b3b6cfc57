#pragma once
// Ball: the player's ball. For now it only carries its streak and the pass that the tower's catch-up asks
// for: filled in with the ball's motion and contact rules.
#include "game/core/Singletons.h"

class Ball : public MSingleton<Ball> {
    ENGINE_COMPONENT(Ball)

    // Entries passed since the last contact.
    int continuousCount = 0;

    // The ball has passed the tower's current entry: tells the tower and the listeners of the pass.
    void PassPlatform();
};
