#pragma once
// BuildScreens: puts the UI into the game scene: the canvas "UIRoot" with its camera (which reads the
// player's touches and scripted taps) and screen manager, every screen and overlay, and the ad pacing and
// rate prompt controllers.
namespace engine {
class Scene;
}
class GameAssets;

void BuildScreens(engine::Scene& scene, GameAssets& assets);
