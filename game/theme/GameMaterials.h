#pragma once
// GameMaterials: the game's material catalogue, every material name the piece assets, the column and the
// scene's colour controllers refer to, with the renderer's shaders and the piano look's colours. The
// scene adds them to its MaterialLibrary before any prefab is loaded.
#include <string_view>

namespace engine {
class MaterialLibrary;
}

namespace game_materials {

// The names the ring pieces and column segments use.
inline constexpr std::string_view kPianoWhite = "Piano_White";
inline constexpr std::string_view kPianoBlackFail = "Piano_Black_Fail";
// The light frame inlaid in a hazard's top: what tells it from a white key without its colour.
inline constexpr std::string_view kPianoHazardMark = "Piano_HazardMark";
inline constexpr std::string_view kPianoGoal = "Piano_Goal";
inline constexpr std::string_view kPianoLightLine = "Piano_LightLine";
inline constexpr std::string_view kTriggerInvisible = "Trigger_Invisible";
inline constexpr std::string_view kColumnPiano = "Column_Piano";
inline constexpr std::string_view kStave = "Stave";
inline constexpr std::string_view kStaveNote = "Stave_Note";
inline constexpr std::string_view kStaveNoteLit = "Stave_Note_Lit";
inline constexpr std::string_view kPropAcc = "Prop_Acc";
inline constexpr std::string_view kPropAccGlow = "Prop_Acc_Glow";
inline constexpr std::string_view kPropAccArrow = "Prop_Acc_Arrow";
inline constexpr std::string_view kPillarPiano = "Pillar_Piano";
inline constexpr std::string_view kPillarShadow = "Pillar_Shadow";
// A white key while the ball presses it, and the pieces of a ring smashed by a streak.
inline constexpr std::string_view kPianoWhiteHit = "Piano_White_Hit";
inline constexpr std::string_view kBeShockPlatform = "Platform_BeShock";
// The ball, its trail and the scene background.
inline constexpr std::string_view kBall = "Ball_Default";
inline constexpr std::string_view kBallSkin = "Ball_Skin";
inline constexpr std::string_view kBallTrail = "Ball_Trail";
inline constexpr std::string_view kBackground = "Background_Piano";

}  // namespace game_materials

// Adds (or replaces) every material above in `materials`, together with the colour-set materials of
// ColorSets.h. They must exist before any prefab loads, since a prefab naming an unknown material is
// refused.
void DefineGameMaterials(engine::MaterialLibrary& materials);
