#include "game/ui/BuildScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiRoot.h"
#include "game/scene/GameAssets.h"
#include "game/services/AdsController.h"
#include "game/services/RateController.h"
#include "game/ui/UIManager.h"
#include "game/ui/layout/ScreenLayouts.h"

namespace {

constexpr const char* kAtlasPath = "UI/atlas";

}  // namespace

void BuildScreens(engine::Scene& scene, GameAssets& assets) {
    scene.CreateGameObject("AdsController")->AddComponent<AdsController>();
    scene.CreateGameObject("RateController")->AddComponent<RateController>();

    engine::GameObject* uiRoot = scene.CreateGameObject("UIRoot");
    auto* canvas = uiRoot->AddComponent<engine::UiRoot>();
    const engine::Resources* resources = scene.services().resources;
    if (resources && resources->Exists(kAtlasPath)) canvas->atlas = engine::Atlas::Load(*resources, kAtlasPath);
    uiRoot->AddComponent<engine::UiCamera>();
    UIManager* manager = uiRoot->AddComponent<UIManager>();

    // Later builders draw above earlier ones where their depths tie.
    BuildGameUI(*uiRoot, *manager);
    BuildToast(*uiRoot);
    BuildDeadUI(*uiRoot, *manager);
    BuildSuccessUI(*uiRoot, *manager);
    BuildRateUI(*uiRoot, *manager);
    BuildQuitUI(*uiRoot, *manager);
    BuildTipMask(*uiRoot, assets.materials().Find("Piano_Black_Fail"));
    BuildCurtains(*uiRoot, *manager);
    BuildBlackMasks(*uiRoot);
    BuildAdOverlay(*uiRoot);
}
