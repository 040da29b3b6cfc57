#pragma once
// GameScene: assembles the game scene: the objects every run needs, with their scene settings (see the
// table of scene values in docs/architecture.md).
#include "game/theme/ThemeType.h"

namespace engine {
class Scene;
}
class GameAssets;

// `theme` is the look of the scene (ThemeManager::themeType), applied once as it is built.
void BuildGameScene(engine::Scene& scene, GameAssets& assets, ThemeType theme = ThemeType::piano);
