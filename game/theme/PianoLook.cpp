#include "game/theme/PianoLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/material/MaterialLibrary.h"
#include "engine/render/mesh/MeshLibrary.h"
#include "engine/render/scene/MeshRenderer.h"
#include "game/audio/RotateMusicNoteController.h"
#include "game/audio/SoundController.h"
#include "game/audio/StaveController.h"
#include "game/theme/ColorController.h"
#include "game/theme/ColorSets.h"
#include "game/theme/GameMaterials.h"
#include "game/theme/SceneColorController.h"
#include "game/theme/ThemeCatalogue.h"
#include "game/theme/ThemeManager.h"

namespace {

// Far behind the tower, square to the camera: its gradient spans the view's height (60 degrees), and it
// is wide enough for any window.
engine::MeshRenderer* AddBackground(engine::Scene& scene, const engine::MaterialLibrary& materials,
                                    engine::MeshLibrary& meshes, engine::Transform* camera) {
    engine::GameObject* bg = scene.CreateGameObject("Background", camera);
    bg->transform()->SetLocalPosition({0, 0, 400});
    engine::MeshDescriptor quad;
    quad.shape = engine::MeshShape::Quad;
    quad.size = {1200, 470, 1};
    auto* renderer = bg->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(meshes.Get(quad));
    renderer->SetSharedMaterial(materials.Find(ColorSetMaterialName(color_set_kind::kBackground, 0)));
    return renderer;
}

ThemeManager* AddTheme(engine::Scene& scene) {
    ThemeManager prototype;
    prototype.themeType = ThemeType::piano;
    prototype.tenmeData = MakeThemeCatalogue();
    return scene.CreateGameObject("ThemeManager")->AddComponent<ThemeManager>(prototype);
}

ColorController* AddColors(engine::Scene& scene, const engine::MaterialLibrary& materials,
                           engine::MeshRenderer* background) {
    using namespace color_set_kind;
    ColorController prototype;
    prototype.simpleBgRenderer = background;
    for (int i = 0; i < kColorSetCount; ++i) {
        prototype.simpleBgMats.push_back(materials.Find(ColorSetMaterialName(kBackground, i)));
        prototype.triggerMatss.push_back(materials.Find(ColorSetMaterialName(kTrigger, i)));
        prototype.ballMatArr.push_back(materials.Find(ColorSetMaterialName(kBall, i)));
        prototype.platformShadowMatArr.push_back(materials.Find(ColorSetMaterialName(kPlatformShadow, i)));
    }
    prototype.triggerMat = materials.Find(game_materials::kTriggerInvisible);
    prototype.ballMat = materials.Find(game_materials::kBall);
    prototype.beShockPlatformMat = materials.Find(game_materials::kBeShockPlatform);
    prototype.platformShadowMat = materials.Find(game_materials::kPillarShadow);
    return scene.CreateGameObject("ColorController")->AddComponent<ColorController>(prototype);
}

SceneColorController* AddSceneColors(engine::Scene& scene, const engine::MaterialLibrary& materials) {
    SceneColorController prototype;
    prototype.pianoCylinderMat = materials.Find(game_materials::kColumnPiano);
    if (prototype.pianoCylinderMat) {
        prototype.pianoCylinderOriColor = prototype.pianoCylinderMat->GetColor("_RimColor");
        prototype.pianoCylinderGrowColor = {1.0f, 0.25f, 0.3f, 1};
    }
    prototype.pianoGrowColor = {1.0f, 0.7f, 0.7f, 1};
    return scene.CreateGameObject("SceneColorController")->AddComponent<SceneColorController>(prototype);
}

}  // namespace

PianoLook AddPianoLook(engine::Scene& scene, const engine::MaterialLibrary& materials,
                       engine::MeshLibrary& meshes, engine::Transform* camera) {
    PianoLook look;
    look.theme = AddTheme(scene);
    look.background = AddBackground(scene, materials, meshes, camera);
    look.colors = AddColors(scene, materials, look.background);
    look.sceneColors = AddSceneColors(scene, materials);
    look.sound = scene.CreateGameObject("SoundController")->AddComponent<SoundController>();
    look.stave = scene.CreateGameObject("StaveController")->AddComponent<StaveController>();
    look.notes =
        scene.CreateGameObject("RotateMusicNoteController")->AddComponent<RotateMusicNoteController>();
    return look;
}
