/*
 * Builds the controllers of the look, each on a GameObject of its own. The helpers fill a
 * prototype with materials and callbacks and hand it to AddComponent, so the settings must be
 * complete before that call. AddPianoLook runs the helpers in order and collects the pointers; the
 * background's renderer goes on to the ColorController together with the materials it can be
 * given.
 */
#include "game/theme/PianoLook.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/material/MaterialLibrary.h"
#include "engine/render/mesh/MeshLibrary.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/MeshRenderer.h"
#include "game/audio/RotateMusicNoteController.h"
#include "game/audio/SoundController.h"
#include "game/audio/StaveController.h"
#include "game/theme/ColorController.h"
#include "game/theme/ColorSets.h"
#include "game/theme/GameMaterials.h"
#include "game/theme/SceneColorController.h"
#include "game/theme/ThemeCatalogue.h"
#include "game/theme/ThemeLook.h"
#include "game/theme/ThemeManager.h"

namespace {

// Background i of the scene's theme: its look's own, else the piano's colour set.
std::string BackgroundMaterial(ThemeType theme, int i) {
    // Only the background depends on the theme here; the trigger, ball and shadow materials in
    // AddColors come from the piano's colour sets whatever the theme.
    if (FindThemeLook(theme)) return ThemeBackgroundMaterialName(theme, i);
    return ColorSetMaterialName(color_set_kind::kBackground, i);
}

// Far behind the tower (inside the camera's far plane), square to the camera: its gradient spans the
// view's height, and it is wide enough for any window up to three times as wide as tall.
engine::MeshRenderer* AddBackground(engine::Scene& scene, const engine::MaterialLibrary& materials,
                                    engine::MeshLibrary& meshes, engine::Transform* camera, ThemeType theme) {
    // The lens is read once, so a later change of far plane or field of view does not resize the
    // quad. Without a camera, 400 and 60 degrees are used: the height is 2 * 400 * tan(30
    // degrees), about 462, and the width three times that, about 1386.
    const engine::Camera* eye = camera ? camera->gameObject()->GetComponent<engine::Camera>() : nullptr;
    const float distance = eye ? 0.9f * eye->farClipPlane : 400.0f;
    const float fov = eye ? eye->fieldOfView : 60.0f;
    const float height = 2.0f * distance * std::tan(fov * 0.5f * 3.14159265f / 180.0f);
    engine::GameObject* bg = scene.CreateGameObject("Background", camera);
    bg->transform()->SetLocalPosition({0, 0, distance});
    engine::MeshDescriptor quad;
    quad.shape = engine::MeshShape::Quad;
    quad.size = {3.0f * height, height, 1};
    auto* renderer = bg->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(meshes.Get(quad));
    // Background 0 shows first; AddColors looks up the same name for entry 0 of its list.
    renderer->SetSharedMaterial(materials.Find(BackgroundMaterial(theme, 0)));
    return renderer;
}

ThemeManager* AddTheme(engine::Scene& scene, const PianoLookLinks& links) {
    ThemeManager prototype;
    prototype.themeType = links.theme;
    prototype.tenmeData = MakeThemeCatalogue();
    // The callback edits the prototype's own list, so it has to run before the component is made
    // from the prototype.
    if (links.setThemeObjects) links.setThemeObjects(prototype.tenmeData);
    prototype.cylindersParent = links.cylindersParent;
    prototype.setCylinderHeight = links.setCylinderHeight;
    return scene.CreateGameObject("ThemeManager")->AddComponent<ThemeManager>(prototype);
}

ColorController* AddColors(engine::Scene& scene, const engine::MaterialLibrary& materials,
                           engine::MeshRenderer* background, const PianoLookLinks& links) {
    using namespace color_set_kind;
    ColorController prototype;
    prototype.simpleBgRenderer = background;
    for (int i = 0; i < kColorSetCount; ++i) {
        // Each turn adds one entry to all four lists, so index i means the same colour set in each
        // of them. Skipping an entry in one list would shift its later sets against the others.
        prototype.simpleBgMats.push_back(materials.Find(BackgroundMaterial(links.theme, i)));
        prototype.triggerMatss.push_back(materials.Find(ColorSetMaterialName(kTrigger, i)));
        prototype.ballMatArr.push_back(materials.Find(ColorSetMaterialName(kBall, i)));
        prototype.platformShadowMatArr.push_back(materials.Find(ColorSetMaterialName(kPlatformShadow, i)));
    }
    prototype.triggerMat = materials.Find(game_materials::kTriggerInvisible);
    prototype.ballMat = materials.Find(game_materials::kBall);
    // The builder's smashed-piece material comes first, so that the controller and the builder
    // work on the same object; the library's is the fallback for an empty link.
    prototype.beShockPlatformMat = links.beShockPlatformMat
                                       ? links.beShockPlatformMat
                                       : materials.Find(game_materials::kBeShockPlatform);
    prototype.setBallEffects = links.setBallEffects;
    prototype.platformShadowMat = materials.Find(game_materials::kPillarShadow);
    return scene.CreateGameObject("ColorController")->AddComponent<ColorController>(prototype);
}

// The backgrounds are the colour sets' own materials, swapped per run, so the streak tint reaches the
// column's rim.
SceneColorController* AddSceneColors(engine::Scene& scene, const engine::MaterialLibrary& materials,
                                     const PianoLookLinks& links) {
    // pianoBgMat and bgMat stay empty, so the controller's null checks skip the background and its
    // tint reaches the column alone.
    SceneColorController prototype;
    prototype.getProcess = links.getProcess;
    prototype.pianoCylinderMat = materials.Find(game_materials::kColumnPiano);
    // The rim colour is read from the material before the controller exists, because
    // SceneColorController::Awake writes this value back as the start colour. Without a column
    // material the two colours keep their white defaults.
    if (prototype.pianoCylinderMat) {
        prototype.pianoCylinderOriColor = prototype.pianoCylinderMat->GetColor("_RimColor");
        prototype.pianoCylinderGrowColor = {1.0f, 0.25f, 0.3f, 1};
    }
    prototype.pianoGrowColor = {1.0f, 0.7f, 0.7f, 1};
    return scene.CreateGameObject("SceneColorController")->AddComponent<SceneColorController>(prototype);
}

}  // namespace

PianoLook AddPianoLook(engine::Scene& scene, const engine::MaterialLibrary& materials,
                       engine::MeshLibrary& meshes, const PianoLookLinks& links) {
    PianoLook look;
    look.theme = AddTheme(scene, links);
    // This has to come before AddColors, which stores the renderer it returns.
    look.background = AddBackground(scene, materials, meshes, links.camera, links.theme);
    look.colors = AddColors(scene, materials, look.background, links);
    look.sceneColors = AddSceneColors(scene, materials, links);
    look.sound = scene.CreateGameObject("SoundController")->AddComponent<SoundController>();
    // The stave shows its notes (behind its switch); the lit note's colour is animated on its own copy.
    StaveController stave;
    stave.currentRingHeight = links.currentRingHeight;
    stave.isShowStaveNote = true;
    stave.mat = materials.Find(game_materials::kStaveNote);
    stave.beMat = materials.Find(game_materials::kStaveNoteLit);
    look.stave = scene.CreateGameObject("StaveController")->AddComponent<StaveController>(stave);
    look.notes =
        scene.CreateGameObject("RotateMusicNoteController")->AddComponent<RotateMusicNoteController>();
    return look;
}
