#include "game/scene/GameScene.h"
#include "game/core/SceneGeometry.h"

#include "engine/core/Scene.h"
#include "engine/io/PrefabLibrary.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/mesh/MeshDescriptor.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Light.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/ui/Widget.h"
#include "engine/ui/widgets/UiAnchor.h"
#include "game/ball/Ball.h"
#include "game/ball/BallPhysics.h"
#include "game/ball/BallSelect.h"
#include "game/camera/MainCameraController.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/difficulty/DifficultyLevelController.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"
#include "game/scene/BallPresentation.h"
#include "game/scene/GameAssets.h"
#include "game/scene/HostPump.h"
#include "game/skins/BuildSkins.h"
#include "game/theme/DoMeshCut.h"
#include "game/theme/ParticleSystemController.h"
#include "game/theme/PianoLook.h"
#include "game/theme/PlatformBreakEffect.h"
#include "game/theme/SportThemeScene.h"
#include "game/theme/ThemeCatalogue.h"
#include "game/theme/ThemeLook.h"
#include "game/theme/TrailChangeColor1.h"
#include "game/tower/PlatformControl.h"
#include "game/tower/PlatformCylinders.h"
#include "game/tower/PlatformManager.h"
#include "game/tower/PlatformProp_Acc.h"
#include "game/ui/BuildScreens.h"

namespace {

// The ball falls fast and bounces about nine units high at 60 units per second up (see the scene values).
constexpr float kGravity = -150.0f;
constexpr int kTurningSurfaceDepth = -1000;
constexpr int kUiEffectLayer = 10;  // drawn over the UI by the interface layer's own camera
constexpr const char* kSuccessEffectPath = "PoolManager/5 Effect_Piano/SuccessEffect";

// The tower and its input. A theme with a look of its own has its own ring materials, and neither the
// piano's fixed-height column segments nor the collars under its rings.
void BuildTower(engine::Scene& scene, GameAssets& assets, const ThemeLook* look) {
    engine::GameObject* root = scene.CreateGameObject("Platforms");
    auto* tower = root->AddComponent<PlatformManager>();
    tower->triggerPlatformParent = scene.CreateGameObject("TriggerPlatforms", root->transform())->transform();
    tower->cylindersParent = scene.CreateGameObject("Cylinders", root->transform())->transform();
    engine::MaterialLibrary& materials = assets.materials();
    tower->normalPlatformMat = materials.Find("Piano_White");
    tower->failPlatformMat = materials.Find("Piano_Black_Fail");
    tower->triggerPlatformMat = materials.Find("Trigger_Invisible");
    tower->beShockPlatformMat = materials.Find("Platform_BeShock");
    tower->pianoKeyOriMat = materials.Find("Piano_White");
    tower->pianoKeyBeHitMat = materials.Find("Piano_White_Hit");
    if (look) {
        tower->normalPlatformMat = materials.Find(look->normalMat);
        tower->failPlatformMat = materials.Find(look->failMat);
        tower->beShockPlatformMat = materials.Find(look->shockMat);
        tower->column.isFixedHeightCylinderNew = false;
    } else {
        scene.CreateGameObject("PlatformCylinders")->AddComponent<PlatformCylinders>();
    }
    scene.CreateGameObject("PlatformProp_Acc")->AddComponent<PlatformProp_Acc>();

    // The turning input exists with the tower, so it hears the first run start; it moves onto its
    // full-screen widget when the screens are built.
    engine::GameObject* surface = scene.CreateGameObject("PlatformControl");
    surface->AddComponent<PlatformControl>()->platformTrans = root->transform();
}

// The whole screen is the turning surface: a widget below every other one, so it gets exactly the fingers
// that no button, prompt or mask takes.
void BuildTurningSurface(engine::Scene& scene) {
    engine::GameObject* surface = scene.Find("PlatformControl");
    engine::GameObject* uiRoot = scene.Find("UIRoot");
    if (!surface || !uiRoot) return;
    surface->transform()->SetParent(uiRoot->transform(), false);
    auto* widget = surface->AddComponent<engine::Widget>();
    widget->depth = kTurningSurfaceDepth;
    widget->width = 480.0f;
    widget->height = 800.0f;
    widget->colliderEnabled = true;
    surface->AddComponent<engine::UiAnchor>()->stretch = true;
}

// The parts of the ball the catalogue names: its models, and the trails and light points the skins choose
// among, which every theme shows but the ones with a trail and light point of their own (the active
// theme's, `themeTrail` and `themeLightPoint`).
struct BallThemeObjects {
    engine::GameObject* ball = nullptr;
    engine::GameObject* trail = nullptr;
    engine::GameObject* lightPoint = nullptr;
    ThemeType theme = ThemeType::piano;
    engine::GameObject* themeTrail = nullptr;
    engine::GameObject* themeLightPoint = nullptr;
};

BallThemeObjects BuildBall(engine::Scene& scene, GameAssets& assets, ThemeType theme) {
    engine::GameObject* object = scene.CreateGameObject("Ball");
    object->SetTag(ConstantVar::Tag_Ball);
    object->transform()->SetLocalPosition(Ball::StartLocalPos);
    auto* collider = object->AddComponent<engine::SphereCollider>();
    collider->radius = SceneGeometry::kBallRadius;
    collider->isTrigger = true;
    object->AddComponent<engine::Rigidbody>();
    object->AddComponent<BallPhysics>();
    auto* ball = object->AddComponent<Ball>();

    // What the ball looks like: the chosen skin's model (BallSelect), or a plain sphere until one shows,
    // inside the squash and swing nodes, with the trails, the streak fire and the light points beside.
    const BallPresentationParts presentation = BuildBallPresentation(*object, assets);
    ball->trailChanges.emplace_back(presentation.trailChange);
    engine::GameObject* entity = scene.CreateGameObject("BallEntity", presentation.modelsParent->transform());
    engine::GameObject* plain = scene.CreateGameObject("Default", entity->transform());
    engine::MeshDescriptor sphere;
    sphere.shape = engine::MeshShape::Sphere;
    sphere.radius = SceneGeometry::kBallRadius;
    sphere.segments = 32;
    auto* look = plain->AddComponent<engine::MeshRenderer>();
    look->SetMesh(assets.meshes().Get(sphere));
    look->SetSharedMaterial(assets.materials().Find("Ball_Default"));
    auto* select = entity->AddComponent<BallSelect>();
    select->ballsParent = scene.CreateGameObject("Balls", entity->transform())->transform();
    select->defaultLook = plain;
    ball->ballEntity = presentation.visible;
    BallThemeObjects parts{presentation.visible, scene.Find("BallTrail"), scene.Find("BallLightPoint"),
                           theme};
    const ThemeLook* themeLook = FindThemeLook(theme);
    if (themeLook && themeLook->ball.pointSize > 0.0f) {
        ThemeBallParts own = BuildThemeBallLook(*object, themeLook->ball, ThemeTypeName(theme), assets);
        for (const auto& pair : own.trailChanges) ball->trailChanges.push_back(pair);
        parts.themeTrail = own.trail;
        parts.themeLightPoint = own.lightPoint;
    }
    return parts;
}

engine::Transform* BuildCamera(engine::Scene& scene) {
    engine::GameObject* object = scene.CreateGameObject("Main Camera");
    object->SetTag("MainCamera");
    object->transform()->SetPosition(Ball::CameraStartPos);
    // Looking down onto the ring under the ball, so the ball sits a little above the middle of the screen
    // with the rings it is heading for below it.
    object->transform()->SetLocalEulerAngles({28.0f, 0.0f, 0.0f});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->cullingMask = ~(1 << kUiEffectLayer);  // the interface layer has a camera of its own
    camera->fieldOfView = 50.0f;
    camera->farClipPlane = 400.0f;
    object->AddComponent<MainCameraController>();

    return object->transform();
}

// The piano's light, and one for each theme with a look of its own: the theme manager shows the active
// theme's. Themes without a look share the piano's.
void SetThemeObjects(engine::Scene& scene, const BallThemeObjects& ball, std::vector<ThemeData>& catalogue) {
    engine::GameObject* piano = scene.CreateGameObject("Directional Light");
    piano->transform()->SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    piano->AddComponent<engine::Light>();
    for (size_t i = 0; i < catalogue.size(); ++i) {
        ThemeData& record = catalogue[i];
        record.light = piano;
        if (const ThemeLook* look = FindThemeLook(record.themeType)) {
            const std::string name = std::string(ThemeTypeName(look->type)) + " Light";
            engine::GameObject* own = scene.CreateGameObject(name);
            own->transform()->SetLocalEulerAngles(look->lightEuler);
            auto* light = own->AddComponent<engine::Light>();
            light->color = look->lightColor;
            light->intensity = look->lightIntensity;
            own->SetActive(false);
            record.light = own;
        }
        record.ball = ball.ball;
        // The active theme's record, found by its place in the catalogue as the theme manager finds it.
        const bool own = i == static_cast<size_t>(ball.theme) && ball.themeTrail;
        record.trail = own ? ball.themeTrail : ball.trail;
        record.lightPoint = own ? ball.themeLightPoint : ball.lightPoint;
    }
}

// The theme, the colour sets and the background, the sound, the stave and the note decorations, tied to
// the tower, the ball and the camera.
void BuildPianoLook(engine::Scene& scene, GameAssets& assets, engine::Transform* camera, ThemeType theme,
                    const BallThemeObjects& ball) {
    PianoLookLinks links;
    links.theme = theme;
    links.setThemeObjects = [&scene, ball](std::vector<ThemeData>& catalogue) {
        SetThemeObjects(scene, ball, catalogue);
    };
    links.camera = camera;
    if (PlatformManager* tower = PlatformManager::InstanceOrNull()) {
        links.cylindersParent = tower->cylindersParent.get();
        links.beShockPlatformMat = tower->beShockPlatformMat;
    }
    links.setCylinderHeight = [](float height) {
        if (PlatformManager* tower = PlatformManager::InstanceOrNull()) tower->CylinderHeight(height);
    };
    links.getProcess = [] {
        PlatformManager* tower = PlatformManager::InstanceOrNull();
        return tower ? tower->GetProcess() : 0.0f;
    };
    links.currentRingHeight = [] {
        PlatformManager* tower = PlatformManager::InstanceOrNull();
        return tower ? tower->GetCurrPlatformPos().y : 0.0f;
    };
    links.setBallEffects = [](int set) {
        if (Ball* ball = Ball::InstanceOrNull()) ball->dropEffectIndex = set;
    };
    AddPianoLook(scene, assets.materials(), assets.meshes(), links);
}

// The hit and break effects: the controller of the effects around the ball, the ring cut with the holder of
// its slices, the break effects (tied to the interface layer once the screens exist) and the success burst
// in front of the camera.
void BuildEffects(engine::Scene& scene, GameAssets& assets, engine::Transform* camera) {
    scene.CreateGameObject("ParticleSystemController")->AddComponent<ParticleSystemController>();
    engine::GameObject* cut = scene.CreateGameObject("DoMeshCut");
    cut->AddComponent<DoMeshCut>()->piecesParent = scene.CreateGameObject("Pieces")->transform();
    scene.CreateGameObject("PlatformBreakEffect")->AddComponent<PlatformBreakEffect>();
    engine::GameObject* success = assets.prefabs().Instantiate(kSuccessEffectPath, scene, camera);
    Ball* ball = Ball::InstanceOrNull();
    if (success && ball) ball->successEffect = success;
}

// Break effects show in the interface layer, in front of its camera.
void LinkBreakEffect(engine::Scene& scene) {
    PlatformBreakEffect* effect = PlatformBreakEffect::InstanceOrNull();
    engine::GameObject* camera = scene.Find("UIEffectCamera");
    if (!effect || !camera) return;
    effect->uiRoot3DCamera = camera->GetComponent<engine::Camera>();
    effect->parent = scene.CreateGameObject("BreakEffects", camera->transform())->transform();
}

}  // namespace

void BuildGameScene(engine::Scene& scene, GameAssets& assets, ThemeType theme) {
    scene.physics().SetGravity({0.0f, kGravity, 0.0f});

    engine::GameObject* pools = scene.CreateGameObject("PoolManager");
    pools->AddComponent<PoolManager>();
    pools->AddComponent<PoolController>();
    scene.CreateGameObject("Platform")->AddComponent<HostPump>();
    scene.CreateGameObject("DifficultyLevelController")->AddComponent<DifficultyLevelController>();
    BuildTower(scene, assets, FindThemeLook(theme));
    const BallThemeObjects ball = BuildBall(scene, assets, theme);
    engine::Transform* camera = BuildCamera(scene);
    // After the tower builder exists (the theme writes its column height) and before the first run.
    BuildPianoLook(scene, assets, camera, theme, ball);
    BuildEffects(scene, assets, camera);
    AddSportThemeObjects({scene, assets.materials(), assets.meshes()}, theme, camera);
    // Last but the screens, so that every listener of the first run start is in place when it starts the
    // run; the screens come after it because they read the run state it has just updated (the level a win
    // has moved on).
    BuildSkinRules(scene);
    scene.CreateGameObject("GameController")->AddComponent<GameController>();
    BuildScreens(scene, assets);
    // After the screens: at a run start the HUD opens first and the daily bonus above it.
    BuildSkinWindows(scene);
    BuildTurningSurface(scene);
    LinkBreakEffect(scene);
}
