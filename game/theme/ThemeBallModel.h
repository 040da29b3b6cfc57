#pragma once
// ThemeBallModel: the ball a theme plays with. While the player keeps the skin every game starts with, the
// ball shows the theme's own model instead (an orange ball on the court, a football on the pitch); a skin
// the player chose stays. It acts once, on the first frame, after the skin rules have shown the chosen
// skin, and stores nothing.
#include "game/core/Singletons.h"

class ThemeBallModel : public engine::Behaviour {
    ENGINE_COMPONENT(ThemeBallModel)

public:
    static constexpr int StartingSkin = 1;
    int skinId = StartingSkin;  // the skin whose model the theme shows (scene setting)

    void LateUpdate() override;
};
