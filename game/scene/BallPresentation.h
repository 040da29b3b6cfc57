#pragma once
// The ball's presentation as the game scene has it: under the ball, the squash node (BallScale and its
// squash clip) holding the swing node (BallRotate) holding the models' parent and the default model; the
// six trails (BallTrail), the four tiers of streak fire (BallParticle) and the light points
// (BallLightPoint), each with its colour reaction. The ball's models go under `modelsParent`.
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class GameAssets;
class TrailChangeColor1;
struct ThemeBallLook;

struct BallPresentationParts {
    engine::GameObject* visible = nullptr;       // what the ball hides when it dies (the squash node)
    engine::GameObject* modelsParent = nullptr;  // where ball models go
    TrailChangeColor1* trailChange = nullptr;    // the pair of the Blue trail, cleared at run starts
};

BallPresentationParts BuildBallPresentation(engine::GameObject& ball, GameAssets& assets);

// A theme's own trail and light point under the ball: "<theme> Trail" holds a pair of ribbons
// (TrailChangeColor1) for each of the look's ribbons, "<theme> LightPoint" a light point with its hot twin
// (BallLightPointChangeColor, in use from the start). The theme manager shows them instead of the skins'
// trails and light points.
struct ThemeBallParts {
    engine::GameObject* trail = nullptr;
    engine::GameObject* lightPoint = nullptr;
    std::vector<engine::Ref<TrailChangeColor1>> trailChanges;  // cleared with the ball's at run starts
};

ThemeBallParts BuildThemeBallLook(engine::GameObject& ball, const ThemeBallLook& look,
                                  const std::string& theme, GameAssets& assets);
