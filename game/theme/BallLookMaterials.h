#pragma once
// The materials of the ball's looks: its hot red, the six trails and their red twins, the streak fire and
// smoke, the particle trail and the light points. The trails and effects glow (additive) or lay soft
// colour (alpha-blended) over the dark sky of every colour set; all tint through "_TintColor".
#include <string_view>

namespace engine {
class MaterialLibrary;
}

namespace ball_materials {

inline constexpr std::string_view kBallRed = "Ball_Red";
inline constexpr std::string_view kTrailBlue = "BallTrail_Blue";
inline constexpr std::string_view kTrailRed = "BallTrail_Red";
inline constexpr std::string_view kTrailGreen = "BallTrail_Green";
inline constexpr std::string_view kTrailBrown = "BallTrail_Brown";
inline constexpr std::string_view kTrailCheese = "BallTrail_Cheese";
inline constexpr std::string_view kTrailBrownBrown = "BallTrail_BrownBrown";
inline constexpr std::string_view kTrailBrownBrownCore = "BallTrail_BrownBrownCore";
// Neutral trails the themes' own ribbons take, coloured by the ribbons: one adds light, one lays colour.
inline constexpr std::string_view kTrailGlow = "BallTrail_Glow";
inline constexpr std::string_view kTrailSolid = "BallTrail_Solid";
inline constexpr std::string_view kSparkle = "BallParticle_Sparkle";
inline constexpr std::string_view kSparkleRed = "BallParticle_SparkleRed";
inline constexpr std::string_view kFire = "BallParticle_Fire";
inline constexpr std::string_view kSmoke = "BallParticle_Smoke";
inline constexpr std::string_view kLight = "BallLight";

}  // namespace ball_materials

void AddBallLookMaterials(engine::MaterialLibrary& library);
