/*
 * Builds a still scene of the piano tower from prefabs, with the ball, a camera and a light, and
 * hands back the objects in a ThemePreview. RegisterPreviewStandIns fills component names that
 * have no component yet with empty ones, so pieces naming them bring no game behaviour;
 * BuildThemePreview does not call it. The builder makes the tower's transform first, because
 * rings, collars and column segments are all placed in its local space. Ball and camera are placed
 * in world space, both from the ball's height over the first ring.
 */
#include "game/theme/ThemePreview.h"
#include "game/core/SceneGeometry.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/PrefabLibrary.h"
#include "engine/render/material/MaterialLibrary.h"
#include "engine/render/mesh/MeshLibrary.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Light.h"
#include "engine/render/scene/MeshRenderer.h"
#include "game/theme/GameMaterials.h"

namespace {

// A component that only holds its place in a loaded piece.
class PreviewStandIn : public engine::Component {
    ENGINE_COMPONENT(PreviewStandIn)
};

constexpr float kCameraPitch = 30.0f;

const char* const kRoot = "Platforms/_17Platform_Piano_new_new/";
const std::array<const char*, 6> kRings = {"zStart/piano_start",          "2easy/piano_easy_03",
                                           "3normal/piano_normal_01",     "4hard/piano_hard_04",
                                           "5veryhard/piano_veryhard_01", "zSuccess/piano_success"};
// Each ring turned against the one above, as the tower builder does; here so that a hazard of each ring
// faces the camera.
const std::array<float, 6> kTurns = {0.0f, 200.0f, 115.0f, 130.0f, 160.0f, 90.0f};

engine::MeshRenderer* AddShape(engine::GameObject* object, engine::MeshLibrary& meshes,
                               const engine::MeshDescriptor& shape,
                               std::shared_ptr<engine::Material> material) {
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(meshes.Get(shape));
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

void AddRings(ThemePreview& preview, engine::Scene& scene, engine::PrefabLibrary& prefabs) {
    for (size_t i = 0; i < kRings.size(); ++i) {
        // Ring 0 sits at height 0 and each next one a spacing lower, so the goal ring, i = 5, is
        // five spacings down.
        float y = -SceneGeometry::kRingSpacing * static_cast<float>(i);
        engine::GameObject* ring = prefabs.Instantiate(std::string(kRoot) + kRings[i], scene, preview.tower);
        // A ring that does not load is skipped together with its collar. The others keep their
        // heights, since y comes from i, but later entries of preview.rings then no longer match
        // kRings by index.
        if (!ring) continue;
        ring->transform()->SetLocalPosition({0, y, 0});
        // The angles are measured from the tower and do not add up from ring to ring: ring 2
        // stands at 115 degrees, not at 200 + 115.
        ring->transform()->SetLocalEulerAngles({0, kTurns[i], 0});
        preview.rings.push_back(ring);
        if (engine::GameObject* collar =
                prefabs.Instantiate("Platforms/TempPlatforms/YH_ZhuZi", scene, preview.tower))
            collar->transform()->SetLocalPosition({0, y - 1.0f, 0});
    }
}

void AddColumn(ThemePreview& preview, engine::Scene& scene, engine::PrefabLibrary& prefabs) {
    // Segments of 16 stacked from below the goal ring up past the top of the view.
    for (int i = -4; i < static_cast<int>(kRings.size()); ++i) {
        // Ten segments: i = -4 puts the highest bottom three spacings above ring 0, and i = 5 puts
        // the lowest six spacings below it, one under the goal ring.
        float bottom = -SceneGeometry::kRingSpacing * static_cast<float>(i + 1);
        std::string path = std::string(kRoot) + "zCylinder/piano_column_16";
        if (engine::GameObject* segment = prefabs.Instantiate(path, scene, preview.tower))
            segment->transform()->SetLocalPosition({0, bottom, 0});
    }
}

void AddCameraAndLight(ThemePreview& preview, engine::Scene& scene, float ballY) {
    preview.camera = scene.CreateGameObject("Main Camera");
    preview.camera->SetTag("MainCamera");
    preview.camera->transform()->SetPosition(
        {0, ballY + SceneGeometry::kCameraHeight, SceneGeometry::kCameraZ});
    preview.camera->transform()->SetEulerAngles({kCameraPitch, 0, 0});
    auto* camera = preview.camera->AddComponent<engine::Camera>();
    camera->fieldOfView = 60.0f;
    camera->backgroundColor = engine::colors::black;

    engine::GameObject* light = scene.CreateGameObject("Directional Light");
    light->transform()->SetEulerAngles({50, -30, 0});
    light->AddComponent<engine::Light>()->intensity = 0.75f;
}

}  // namespace

void RegisterPreviewStandIns(engine::ComponentRegistry& registry) {
    // A name already in the registry keeps the component it has, so real components registered
    // earlier are not replaced.
    for (const char* name : {"PlatformEntity", "PianoKey", "CylinderEntity", "RingSectorCollider",
                             "PlatformRotate", "PlatformScale", "PlatformVerticalMove", "PlatformAnimation10",
                             "Animator", "PlatformPartAnimator", "PlatformChangeColor"}) {
        if (!registry.Find(name))
            registry.Register(
                name, [] { return std::unique_ptr<engine::Component>(std::make_unique<PreviewStandIn>()); });
    }
}

ThemePreview BuildThemePreview(engine::Scene& scene, engine::PrefabLibrary& prefabs,
                               const engine::MaterialLibrary& materials, engine::MeshLibrary& meshes) {
    ThemePreview preview;
    preview.tower = scene.CreateGameObject("Tower")->transform();
    AddRings(preview, scene, prefabs);
    AddColumn(preview, scene, prefabs);

    // The ball high in its bounce over the first ring, on its track in front of the column.
    float ballY = SceneGeometry::kRingThickness / 2.0f + SceneGeometry::kBallRadius + 3.0f;
    preview.ball = scene.CreateGameObject("Ball");
    preview.ball->transform()->SetPosition({0, ballY, -SceneGeometry::kBallTrack});
    engine::MeshDescriptor sphere;
    sphere.shape = engine::MeshShape::Sphere;
    sphere.radius = SceneGeometry::kBallRadius;
    sphere.segments = 32;
    AddShape(preview.ball, meshes, sphere, materials.Find(game_materials::kBall));

    // Takes off the 3 units of bounce, so the camera is set from the ball's resting height on ring
    // 0 and the lifted ball does not raise the view with it.
    AddCameraAndLight(preview, scene, ballY - 3.0f);
    return preview;
}
