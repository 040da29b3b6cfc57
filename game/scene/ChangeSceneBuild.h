#pragma once
// BuildChangeScene: assembles the theme pick scene: a camera, the canvas with the two theme backgrounds,
// the title, the two theme buttons and the play button, and its controller (ChangeScene).
namespace engine {
class Scene;
}

void BuildChangeScene(engine::Scene& scene);
