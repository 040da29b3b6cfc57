/*
 * Creates the two objects that carry the skin and daily bonus controllers. BuildSkinWindows looks
 * up UIRoot by name, so that object has to exist by then, and gives it to the window manager as
 * the parent for the windows it makes.
 */
#include "game/skins/BuildSkins.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/skins/BallsManager.h"
#include "game/skins/DailyBonusOpener.h"
#include "game/skins/LoginDays.h"
#include "game/skins/brisel/UIManagerBase.h"

void BuildSkinRules(engine::Scene& scene) {
    engine::GameObject* skins = scene.CreateGameObject("BallsManager");
    skins->AddComponent<BallsManager>();
    skins->AddComponent<LoginDays>();
}

void BuildSkinWindows(engine::Scene& scene) {
    engine::GameObject* uiRoot = scene.Find("UIRoot");
    engine::GameObject* holder = scene.CreateGameObject("BriselHelper");
    auto* windows = holder->AddComponent<Brisel::UIManagerBase>();
    windows->uiRoot = uiRoot;
    holder->AddComponent<DailyBonusOpener>();
}
