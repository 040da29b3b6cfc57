#pragma once
// BallLightPoint: the small lights that travel with the ball (a yellow point, a rabbit point, a red point).
// Empty for now: filled in with the ball's presentation.
#include "game/core/Singletons.h"

class BallLightPoint : public MSingleton<BallLightPoint> {
    ENGINE_COMPONENT(BallLightPoint)

    bool isShow = false;
    bool isShowRabbit = false;

    void Show() { isShow = true; }
    void Hide() { isShow = false; }
    void ShowRabbit() { isShowRabbit = true; }
    void HideRabbit() { isShowRabbit = false; }
};
