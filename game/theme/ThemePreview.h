#pragma once
// ThemePreview: a still scene of the piano look built from the real piece assets: the column, a short
// tower of rings from the start ring down to the goal ring with their collars, the ball high over the
// first ring, the camera where the game puts it and the light. It draws the pieces without playing them,
// for looking at the theme (with AddPianoLook for the background and the colour sets), screenshots and
// the render benchmark.
#include <vector>

namespace engine {
class ComponentRegistry;
class GameObject;
class MaterialLibrary;
class MeshLibrary;
class PrefabLibrary;
class Scene;
class Transform;
}  // namespace engine

struct ThemePreview {
    engine::Transform* tower = nullptr;  // the rings and the column turn with it
    engine::GameObject* ball = nullptr;
    engine::GameObject* camera = nullptr;
    std::vector<engine::GameObject*> rings;  // top first
};

// Registers inert stand-ins for the piece assets' game components that `registry` does not know yet, so
// the pieces load for drawing alone (their fields are ignored, with a warning each).
void RegisterPreviewStandIns(engine::ComponentRegistry& registry);

// Builds the preview in `scene`. The prefabs come from `prefabs`, whose registry must know the render
// components (with `materials` holding the game's materials) and the stand-ins above. Rings that cannot
// be loaded are left out.
ThemePreview BuildThemePreview(engine::Scene& scene, engine::PrefabLibrary& prefabs,
                               const engine::MaterialLibrary& materials, engine::MeshLibrary& meshes);
