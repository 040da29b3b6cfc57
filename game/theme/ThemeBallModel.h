#pragma once
// ThemeBallModel: the ball a theme plays with. While the player keeps the skin every game starts with, the
// ball shows the theme's own model instead (a basketball on the court, a football on the pitch); a skin
// the player chose stays. It acts once, on the first frame, after the skin rules have shown the chosen
// skin, and stores nothing.
#include <string>

#include "game/core/Singletons.h"

class ThemeBallModel : public engine::Behaviour {
    ENGINE_COMPONENT(ThemeBallModel)

public:
    static constexpr int StartingSkin = 1;
    std::string modelName;  // the model the theme shows, under "Ball/" (scene setting)

    void LateUpdate() override;
};
