#pragma once
// PianoLook: puts the piano look's controllers into the game scene with their scene data: the theme
// (the piano theme active, from the catalogue of all themes), the per-level colour sets and the
// background they colour, the background and column colours, the sound controller, the stave and the
// music-note decorations. Call it before the tower builder is created: the theme sets the piece roots the
// builder reads.
namespace engine {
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

// `camera` (may be null: the background then stays where it is made) carries the background with it as
// it follows the ball.
PianoLook AddPianoLook(engine::Scene& scene, const engine::MaterialLibrary& materials,
                       engine::MeshLibrary& meshes, engine::Transform* camera);
