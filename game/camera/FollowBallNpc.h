#pragma once
// FollowBallNpc: the figure that stands near the football ball and glides back home on every bounce. Empty
// for now: filled in with the follower figure.
#include "game/core/Singletons.h"

class FollowBallNpc : public MSingleton<FollowBallNpc> {
    ENGINE_COMPONENT(FollowBallNpc)

    void MoveToOriginal() {}
};
