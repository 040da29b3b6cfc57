#pragma once
// ColorSets: the five colour sets a run of the piano look is given, one per level in turn (see
// ColorController): background, trigger rings, ball, smashed pieces and shadows. Set i's colours live in
// materials named "<kind>_<i>" so the controller copies them the way the scene's material sources work.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Colors.h"

namespace engine {
class MaterialLibrary;
}

struct ColorSet {
    const char* name;  // what the set looks like, for logs and screenshots
    engine::Color bgTop, bgBottom;
    engine::Color triggerTop, triggerBottom;
    engine::Color ballTop, ballBottom;
    engine::Color platformShadow;  // tints the soft band under a ring's collar
};

inline constexpr int kColorSetCount = 5;
const std::array<ColorSet, kColorSetCount>& ColorSets();

// The name of colour set i's material of one kind: "Background_3", "Ball_0", ...
namespace color_set_kind {
inline constexpr std::string_view kBackground = "Background";
inline constexpr std::string_view kTrigger = "Trigger";
inline constexpr std::string_view kBall = "Ball";
inline constexpr std::string_view kPlatformShadow = "PlatformShadow";
}  // namespace color_set_kind
std::string ColorSetMaterialName(std::string_view kind, int index);

// Adds the five materials of every kind to `library`.
void AddColorSetMaterials(engine::MaterialLibrary& library);
