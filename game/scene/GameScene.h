#pragma once
// GameScene: assembles the game scene: the objects every run needs, with their scene settings.
namespace engine {
class Scene;
}

void BuildGameScene(engine::Scene& scene);
