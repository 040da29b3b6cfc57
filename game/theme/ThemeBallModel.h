#pragma once
// ThemeBallModel: the ball a theme plays with. While the player keeps the skin every game starts with, or
// the one the theme pick scene chose for this theme (it stands for the theme's ball: the pick's football
// is ball 5), the ball shows the theme's own model instead (a basketball on the court, a football on the
// pitch); any other skin the player chose stays. It acts once, on the first frame, after the skin rules
// have shown the chosen skin, and stores nothing.
#include <string>

#include "game/core/Singletons.h"

class ThemeBallModel : public engine::Behaviour {
    ENGINE_COMPONENT(ThemeBallModel)

public:
    static constexpr int StartingSkin = 1;
    std::string modelName;          // the model the theme shows, under "Ball/" (scene setting)
    int pickedSkin = StartingSkin;  // the skin the theme pick scene chooses for this theme (scene setting)

    void LateUpdate() override;
};
