#pragma once
// BallSelect: shows the model of the chosen ball skin inside the ball. Empty for now: filled in with the
// ball model.
#include "game/core/Singletons.h"

class BallSelect : public MSingleton<BallSelect> {
    ENGINE_COMPONENT(BallSelect)

    // The current model's red look (a win, a speed-up) and its normal look (a run start).
    void BeRed() {}
    void BeOri() {}
};
