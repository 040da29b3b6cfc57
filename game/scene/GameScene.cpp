#include "game/scene/GameScene.h"

#include "engine/core/Scene.h"
#include "game/core/GameController.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"
#include "game/scene/HostPump.h"
#include "game/ui/BuildScreens.h"

void BuildGameScene(engine::Scene& scene) {
    scene.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
    scene.Find("PoolManager")->AddComponent<PoolController>();
    engine::GameObject* platform = scene.CreateGameObject("Platform");
    platform->AddComponent<HostPump>();
    scene.CreateGameObject("GameController")->AddComponent<GameController>();
    BuildScreens(scene);
}
