#pragma once
// BuildScreens: puts the UI into the game scene: the canvas "UIRoot" with its camera (which reads the
// player's touches and scripted taps) and screen manager, every screen and overlay, and the ad pacing and
// rate prompt controllers.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class GameAssets;

void BuildScreens(engine::Scene& scene, GameAssets& assets);
// The canvas "UIRoot" drawn at `cameraDepth`, with the UI atlas and font and the camera that reads touches
// and taps; the game's screens and the theme pick scene are built on it.
engine::GameObject* BuildUiCanvas(engine::Scene& scene, float cameraDepth);
