#pragma once
// SportThemeScene: what the two ball-sport themes add to the game scene beside their pieces, materials and
// light. The basketball theme hangs three nets (BacketBallNet, NetRow) under the next rings in the ball's
// lane; the football theme makes the ball a football (its kick and drop physics) and stands a keeper
// (FollowBallNpc) in front of the tower, low on the screen. Other themes add nothing.
#include "game/theme/ThemeType.h"

namespace engine {
class MaterialLibrary;
class MeshLibrary;
class Scene;
class Transform;
}  // namespace engine

struct SportThemeScene {
    engine::Scene& scene;
    const engine::MaterialLibrary& materials;
    engine::MeshLibrary& meshes;
};

// Call once the ball and the main camera exist.
void AddSportThemeObjects(const SportThemeScene& where, ThemeType theme, engine::Transform* camera);

// The balls the theme pick scene chooses for the two themes (ChangeScene): they stand for the theme's own.
inline constexpr int kBasketballPickedBall = 1;
inline constexpr int kFootballPickedBall = 5;

// The football's scene values: a kick of drag 5 that ends once the ball rises no faster than 8 units a
// second (about 10 units up in 0.4 s), then a drop under gravity 170 with drag 0.8.
inline constexpr float kFootballPassDrag = 5.0f;
inline constexpr float kFootballPassEndSpeed = 8.0f;
inline constexpr float kFootballDropDrag = 0.8f;
inline constexpr float kFootballDropGravity = -170.0f;
