#pragma once
// ThemeLook: what a theme other than the piano brings to the scene beside its catalogue record: the
// materials its pieces, column and effects name, the ring materials the tower puts back after a smash,
// its light and the five backgrounds its runs take in turn. The piano look is the scene's own
// (GameMaterials, ColorSets, PianoLook). Each look lives in a file of its own under looks/; ThemeLooks.cpp
// lists them.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Colors.h"
#include "engine/core/Math.h"
#include "game/theme/ThemeType.h"

namespace engine {
class MaterialLibrary;
}

struct ThemeBackground {
    engine::Color top, bottom;
};

// One ribbon of a theme's ball trail: its colours from the ball back, its width at the ball, where it
// leaves the ball (an offset from the ball's centre) and whether it lays its colour over what is behind
// (`solid`) or adds light to it.
struct TrailRibbon {
    engine::Color head, tail;
    float width = 0.0f;  // 0: no ribbon
    engine::Vector3 offset{0.0f};
    bool solid = false;
};

// A theme's own ball trail and light point, shown instead of the ones the skins choose among. Each normal
// ribbon has a hot twin it swaps to past two rings in a row (TrailChangeColor1); the light point turns to
// its hot colour from the second entry passed (BallLightPointChangeColor).
struct ThemeBallLook {
    std::array<TrailRibbon, 2> ribbons{};
    std::array<TrailRibbon, 2> hotRibbons{};
    engine::Color point, hotPoint;
    float pointSize = 0.0f;  // 0: the theme has no ball look of its own
};

struct ThemeLook {
    ThemeType type = ThemeType::piano;
    // The tower's ring materials: a safe segment, a hazard, the smashed pieces (see PlatformEntity).
    std::string_view normalMat, failMat, shockMat;
    // The theme's light: its colour, strength and turn (degrees about x, y, z).
    engine::Color lightColor = engine::colors::white;
    float lightIntensity = 1.0f;
    engine::Vector3 lightEuler{50.0f, -30.0f, 0.0f};
    // One per colour set of the scene, in the sets' order.
    std::array<ThemeBackground, 5> backgrounds{};
    // Adds every material the theme's assets name.
    void (*defineMaterials)(engine::MaterialLibrary&) = nullptr;
    ThemeBallLook ball{};
};

// The look of a theme, or null for the piano and for themes that have none.
const ThemeLook* FindThemeLook(ThemeType type);
// Adds the materials of every look, so any theme's pieces can be loaded; call with DefineGameMaterials.
void DefineThemeLookMaterials(engine::MaterialLibrary& materials);
// The three kinds of material the looks are made of: a lit body with a rim of light ("RimColumn"), a
// gradient from the faces the light meets to those it misses ("RingGradient"), light added to what is
// behind it ("Additive"), and a flat colour the light leaves alone ("Unlit": a hazard's frame, which must
// read the same on every side of the tower).
struct RimLook {
    engine::Color main, rim, reflect;
    float power = 2.0f;
};
void AddRimMaterial(engine::MaterialLibrary& materials, const std::string& name, const RimLook& look);
void AddGradientMaterial(engine::MaterialLibrary& materials, const std::string& name, engine::Color top,
                         engine::Color bottom);
void AddAdditiveMaterial(engine::MaterialLibrary& materials, const std::string& name, engine::Color tint);
void AddUnlitMaterial(engine::MaterialLibrary& materials, const std::string& name, engine::Color color);

// The name of background i's material of a look: "<theme>_Background_<i>".
std::string ThemeBackgroundMaterialName(ThemeType type, int index);
