// The neon theme: black glass tiles with pink and cyan tubes along their rims, hazards that glow orange,
// a black column striped with neon, purple-black backgrounds under a magenta light.
#include "game/theme/looks/ThemeLooksList.h"

namespace {

void DefineNeonLightMaterials(engine::MaterialLibrary& m) {
    AddRimMaterial(m, "NeonLight_Tile",
                   {{0.06f, 0.04f, 0.1f, 1}, {0.55f, 0.2f, 0.9f, 0.7f}, {1, 0.8f, 1, 0.25f}, 2.6f});
    AddAdditiveMaterial(m, "NeonLight_TubePink", {1.0f, 0.15f, 0.6f, 0.8f});
    AddAdditiveMaterial(m, "NeonLight_TubeCyan", {0.1f, 0.85f, 1.0f, 0.8f});
    AddAdditiveMaterial(m, "NeonLight_TubeRed", {1.0f, 0.85f, 0.3f, 0.8f});
    AddGradientMaterial(m, "NeonLight_Hazard", {1.0f, 0.35f, 0.05f, 1}, {0.6f, 0.0f, 0.05f, 1});
    // The hazard's frame: a pale yellow tube, far lighter in grey than the orange face (about 0.95
    // against 0.5).
    AddUnlitMaterial(m, "NeonLight_HazardFrame", {1.0f, 0.96f, 0.75f, 1});
    AddRimMaterial(m, "NeonLight_Goal",
                   {{0.15f, 0.9f, 0.45f, 1}, {0.7f, 1.0f, 0.8f, 1.0f}, {1, 1, 1, 0.4f}, 2.0f});
    AddGradientMaterial(m, "NeonLight_Shock", {1.0f, 0.4f, 0.85f, 1}, {0.35f, 0.1f, 0.9f, 1});
    AddRimMaterial(m, "NeonLight_Column",
                   {{0.02f, 0.015f, 0.04f, 1}, {0.6f, 0.2f, 1.0f, 0.6f}, {1, 1, 1, 0.1f}, 3.0f});
}

}  // namespace

const ThemeLook kNeonLightLook = {
    ThemeType::neonLight,
    "NeonLight_Tile",
    "NeonLight_Hazard",
    "NeonLight_Shock",
    {1.0f, 0.7f, 0.95f, 1},
    1.0f,
    {40.0f, 35.0f, 0.0f},
    {{
        {{0.01f, 0.0f, 0.03f, 1}, {0.22f, 0.03f, 0.3f, 1}},   // purple night
        {{0.0f, 0.01f, 0.04f, 1}, {0.02f, 0.14f, 0.3f, 1}},   // blue hour
        {{0.02f, 0.0f, 0.02f, 1}, {0.32f, 0.02f, 0.16f, 1}},  // red light
        {{0.0f, 0.02f, 0.03f, 1}, {0.03f, 0.22f, 0.24f, 1}},  // teal haze
        {{0.01f, 0.0f, 0.04f, 1}, {0.16f, 0.04f, 0.36f, 1}},  // violet
    }},
    DefineNeonLightMaterials,
    // Two thin neon tubes side by side, pink and cyan, and a magenta halo; orange and yellow when hot.
    {
        {{{{1.0f, 0.2f, 0.7f, 1.0f}, {1.0f, 0.05f, 0.5f, 0.0f}, 0.45f, {-0.75f, 0.0f, 0.0f}},
          {{0.2f, 0.95f, 1.0f, 1.0f}, {0.0f, 0.55f, 1.0f, 0.0f}, 0.45f, {0.75f, 0.0f, 0.0f}}}},
        {{{{1.0f, 0.45f, 0.1f, 1.0f}, {1.0f, 0.1f, 0.0f, 0.0f}, 0.55f, {-0.75f, 0.0f, 0.0f}},
          {{1.0f, 0.95f, 0.3f, 1.0f}, {1.0f, 0.5f, 0.0f, 0.0f}, 0.55f, {0.75f, 0.0f, 0.0f}}}},
        {1.0f, 0.25f, 0.85f, 0.7f},
        {1.0f, 0.5f, 0.1f, 0.85f},
        6.5f,
    },
};
