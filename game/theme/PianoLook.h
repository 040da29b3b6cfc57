#pragma once
// PianoLook: puts the piano look's controllers into the game scene with their scene data: the theme
// (the piano theme active, from the catalogue of all themes), the per-level colour sets and the
// background they colour, the background and column colours, the sound controller, the stave and the
// music-note decorations. Call it before the tower builder is created: the theme sets the piece roots the
// builder reads.
#include <functional>
#include <memory>
#include <vector>

#include "game/theme/ThemeData.h"

namespace engine {
class Material;
class MaterialLibrary;
class MeshLibrary;
class MeshRenderer;
class Scene;
class Transform;
}  // namespace engine
class ColorController;
class RotateMusicNoteController;
class SceneColorController;
class SoundController;
class StaveController;
class ThemeManager;

struct PianoLook {
    ThemeManager* theme = nullptr;
    ColorController* colors = nullptr;
    SceneColorController* sceneColors = nullptr;
    SoundController* sound = nullptr;
    StaveController* stave = nullptr;
    RotateMusicNoteController* notes = nullptr;
    engine::MeshRenderer* background = nullptr;  // hangs far behind the tower, in front of `camera`
};

// Where the look meets the rest of the scene; any may be left empty.
struct PianoLookLinks {
    ThemeType theme = ThemeType::piano;   // the scene's theme, applied once as the look comes up
    engine::Transform* camera = nullptr;  // carries the background as it follows the ball
    engine::Transform* cylindersParent =
        nullptr;  // the column, left behind when a theme's column stands still
    std::function<void(float)> setCylinderHeight;          // the tower builder's column height
    std::function<float()> getProcess;                     // the share of the level passed
    std::function<float()> currentRingHeight;              // the height of the tower's current ring
    std::function<void(int)> setBallEffects;               // the ball's drop effect index for its colour set
    std::shared_ptr<engine::Material> beShockPlatformMat;  // the tower builder's smashed-piece material
    // Fills in the scene objects of the catalogue's records (light, ball, trail, light point) before the
    // theme is applied.
    std::function<void(std::vector<ThemeData>&)> setThemeObjects;
};

PianoLook AddPianoLook(engine::Scene& scene, const engine::MaterialLibrary& materials,
                       engine::MeshLibrary& meshes, const PianoLookLinks& links);
