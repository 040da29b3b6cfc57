#pragma once
// GameScene: assembles the game scene: the objects every run needs, with their scene settings (see the
// table of scene values in docs/architecture.md).
namespace engine {
class Scene;
}
class GameAssets;

void BuildGameScene(engine::Scene& scene, GameAssets& assets);
