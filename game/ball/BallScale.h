#pragma once
// BallScale: the ball's squash on every bounce. Empty for now: filled in with the ball's presentation.
#include "game/core/Singletons.h"

class BallScale : public MSingleton<BallScale> {
    ENGINE_COMPONENT(BallScale)

    bool isPlay = false;

    // Turning the squash off also stops a running one.
    void SetIsPlay(bool play) {
        isPlay = play;
        if (!play) StopPlay();
    }
    void PlayScaleAnima() {}
    void StopPlay() {}
};
