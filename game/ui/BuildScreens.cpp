#include "game/ui/BuildScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/render/material/Material.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/ParticleRenderer.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/FontMetrics.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiRoot.h"
#include "game/scene/GameAssets.h"
#include "game/services/AdsController.h"
#include "game/services/RateController.h"
#include "game/skins/SkinLayouts.h"
#include "game/ui/KeyShortcuts.h"
#include "game/ui/LevelProcessEffect.h"
#include "game/ui/UIManager.h"
#include "game/ui/layout/ScreenLayouts.h"

namespace {

constexpr const char* kAtlasPath = "UI/atlas";
constexpr const char* kFontPath = "fonts/ringfall-ui";
constexpr int kUiEffectLayer = 10;  // 3D effects drawn over the UI by their own camera
// The UI camera's depth: above the main camera (0), below the tip camera (10) and the effect camera (20).
constexpr float kUiCameraDepth = 1.0f;

engine::ParticleRenderer* Sparks(engine::GameObject* parent, const char* name, float size, float rate,
                                 const std::shared_ptr<engine::Material>& material) {
    engine::GameObject* o = parent->scene().CreateGameObject(name, parent->transform());
    o->SetLayer(kUiEffectLayer);
    auto* p = o->AddComponent<engine::ParticleRenderer>();
    p->playOnAwake = false;
    p->startLifetime = 0.6f;
    p->startSpeed = 2.0f;
    p->startSize = size;
    p->emissionRate = rate;
    p->spreadAngle = 60.0f;
    p->startColor = {1.0f, 0.86f, 0.45f, 1.0f};
    p->SetSharedMaterial(material);
    return p;
}

// The UI font, which the labels measure with and print in; none (labels keep the stand-in metrics and are
// not drawn) when the asset folder lacks it.
std::shared_ptr<engine::Font> LoadUiFont(const engine::Resources& resources) {
    std::optional<std::filesystem::path> file = resources.Find(kFontPath);
    if (!file) return nullptr;
    std::string error;
    std::shared_ptr<engine::Font> font = engine::Font::FromFile(*file, &error);
    if (!font) engine::Log::Error("UI font: " + error);
    return font;
}

// The sparks along the HUD's progress bar, and the camera that draws them over the UI.
void BuildProcessEffect(engine::Scene& scene, engine::GameObject& uiRoot, GameAssets& assets) {
    engine::GameObject* cameraObject = scene.CreateGameObject("UIEffectCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->cullingMask = 1 << kUiEffectLayer;
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->depth = 20.0f;

    engine::GameObject* effect = scene.CreateGameObject("LevelProcessEffect");
    effect->SetActive(false);
    auto* sparks = effect->AddComponent<LevelProcessEffect>();
    // Soft dots of light: an untextured quad drew each spark as a hard square.
    const auto material = assets.materials().Find("Effect_Spark");
    sparks->ps = Sparks(effect, "Sparks", 0.5f, 30.0f, material);
    sparks->ps2 = Sparks(effect, "Glow", 1.4f, 6.0f, material);
    sparks->uiRoot2DCamera = uiRoot.GetComponent<engine::UiRoot>();
    sparks->uiRoot3DCamera = camera;
    sparks->windZone = scene.CreateGameObject("WindZone");
    effect->SetActive(true);
}

}  // namespace

engine::GameObject* BuildUiCanvas(engine::Scene& scene, float cameraDepth) {
    engine::GameObject* uiRoot = scene.CreateGameObject("UIRoot");
    auto* canvas = uiRoot->AddComponent<engine::UiRoot>();
    canvas->cameraDepth = cameraDepth;
    const engine::Resources* resources = scene.services().resources;
    if (resources && resources->Exists(kAtlasPath))
        canvas->atlas = engine::Atlas::Load(*resources, kAtlasPath);
    if (resources) engine::SetUiFont(*canvas, LoadUiFont(*resources));
    uiRoot->AddComponent<engine::UiCamera>();
    return uiRoot;
}

void BuildScreens(engine::Scene& scene, GameAssets& assets) {
    scene.CreateGameObject("AdsController")->AddComponent<AdsController>();
    scene.CreateGameObject("RateController")->AddComponent<RateController>();

    // The UI draws over the main camera's scene and under the cameras that show scene objects over it: the
    // tip camera's hazard piece and the progress bar's sparks.
    engine::GameObject* uiRoot = BuildUiCanvas(scene, kUiCameraDepth);
    UIManager* manager = uiRoot->AddComponent<UIManager>();
    uiRoot->AddComponent<KeyShortcuts>();

    // Later builders draw above earlier ones where their depths tie.
    BuildGameUI(*uiRoot, *manager);
    BuildBallUI(*uiRoot, *manager);
    BuildToast(*uiRoot);
    BuildDeadUI(*uiRoot, *manager);
    BuildSuccessUI(*uiRoot, *manager);
    BuildRateUI(*uiRoot, *manager);
    BuildQuitUI(*uiRoot, *manager);
    BuildBallStateUI(*uiRoot, *manager);
    BuildTipMask(*uiRoot, assets.materials().Find("Piano_Black_Fail"));
    BuildCurtains(*uiRoot, *manager);
    BuildBlackMasks(*uiRoot);
    BuildAdOverlay(*uiRoot);
    BuildPauseMark(*uiRoot);
    BuildProcessEffect(scene, *uiRoot, assets);
}
