#pragma once
// BallRotate: the ball's quick swing about the vertical axis on every bounce. Empty for now: filled in with
// the ball's presentation.
#include "game/core/Singletons.h"

class BallRotate : public MSingleton<BallRotate> {
    ENGINE_COMPONENT(BallRotate)

    bool isRotate = false;

    void SetBallRotate(bool isRot) { isRotate = isRot; }
};
