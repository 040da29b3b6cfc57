// The football theme: rings of pitch mown in light and dark stripes under floodlights, hazards as red
// advertising boards with a white band, a white goal ring, a green column chalked with white lines, a
// stadium sky behind.
#include "engine/render/material/MaterialLibrary.h"
#include "game/theme/looks/ThemeLooksList.h"

namespace {

using engine::MaterialLibrary;

void DefineFootball01Materials(MaterialLibrary& library) {
    auto grass = library.Create("Football01_Grass", "RimColumn");
    grass->SetColor("_MainColor", {0.2f, 0.62f, 0.22f, 1});
    grass->SetColor("_RimColor", {0.7f, 1.0f, 0.55f, 0.5f});
    grass->SetColor("_ReflectColor", {0.9f, 1, 0.85f, 0.25f});
    grass->SetFloat("_RimPower", 2.6f);
    library.Create("Football01_GrassLight", "Unlit")->SetColor("_Color", {0.36f, 0.78f, 0.3f, 1});
    library.Create("Football01_GrassDark", "Unlit")->SetColor("_Color", {0.22f, 0.6f, 0.22f, 1});

    auto hazard = library.Create("Football01_Hazard", "RingGradient");
    hazard->SetColor("_TopColor", {0.9f, 0.08f, 0.12f, 1});
    hazard->SetColor("_BottomColor", {0.4f, 0.02f, 0.06f, 1});
    auto band = library.Create("Football01_HazardBand", "RingGradient");
    band->SetColor("_TopColor", {1.0f, 0.97f, 0.95f, 1});
    band->SetColor("_BottomColor", {0.95f, 0.15f, 0.15f, 1});
    // The board's frame: a dark red edge round its white top, far darker in grey (about 0.07 against
    // 0.97).
    library.Create("Football01_HazardFrame", "Unlit")->SetColor("_Color", {0.2f, 0.02f, 0.04f, 1});

    auto goal = library.Create("Football01_Goal", "RimColumn");
    goal->SetColor("_MainColor", {0.96f, 0.97f, 1.0f, 1});
    goal->SetColor("_RimColor", {1.0f, 0.9f, 0.4f, 0.9f});
    goal->SetColor("_ReflectColor", {1, 1, 1, 0.5f});

    auto shock = library.Create("Football01_Shock", "RingGradient");
    shock->SetColor("_TopColor", {1.0f, 1.0f, 0.8f, 1});
    shock->SetColor("_BottomColor", {0.6f, 0.95f, 0.4f, 1});

    auto column = library.Create("Football01_Column", "RimColumn");
    column->SetColor("_MainColor", {0.07f, 0.28f, 0.12f, 1});
    column->SetColor("_RimColor", {0.7f, 1.0f, 0.7f, 0.7f});
    column->SetColor("_ReflectColor", {1, 1, 1, 0.15f});
    column->SetFloat("_RimPower", 2.2f);
    library.Create("Football01_ColumnLine", "Unlit")->SetColor("_Color", {0.96f, 0.98f, 0.96f, 1});

    // The figure: a keeper in a yellow shirt and black shorts.
    auto shirt = library.Create("Football01_Shirt", "RimColumn");
    shirt->SetColor("_MainColor", {1.0f, 0.82f, 0.1f, 1});
    shirt->SetColor("_RimColor", {1.0f, 1.0f, 0.7f, 0.6f});
    auto shorts = library.Create("Football01_Shorts", "RimColumn");
    shorts->SetColor("_MainColor", {0.08f, 0.08f, 0.1f, 1});
    shorts->SetColor("_RimColor", {0.5f, 0.5f, 0.6f, 0.5f});
    auto skin = library.Create("Football01_Skin", "RimColumn");
    skin->SetColor("_MainColor", {0.86f, 0.62f, 0.45f, 1});
    skin->SetColor("_RimColor", {1.0f, 0.85f, 0.7f, 0.4f});
    library.Create("Football01_Gloves", "Unlit")->SetColor("_Color", {0.15f, 0.55f, 1.0f, 1});
}

}  // namespace

const ThemeLook kFootball01Look = {
    ThemeType::football01,
    "Football01_Grass",
    "Football01_Hazard",
    "Football01_Shock",
    {1.0f, 1.0f, 0.94f, 1},
    1.2f,
    {55.0f, -35.0f, 0.0f},
    {{
        {{0.05f, 0.12f, 0.3f, 1}, {0.45f, 0.65f, 0.9f, 1}},   // floodlit evening
        {{0.02f, 0.04f, 0.1f, 1}, {0.15f, 0.25f, 0.45f, 1}},  // night match
        {{0.2f, 0.35f, 0.6f, 1}, {0.75f, 0.85f, 0.95f, 1}},   // afternoon
        {{0.15f, 0.08f, 0.2f, 1}, {0.85f, 0.5f, 0.35f, 1}},   // sunset
        {{0.08f, 0.14f, 0.16f, 1}, {0.4f, 0.55f, 0.55f, 1}},  // overcast
    }},
    DefineFootball01Materials,
    // A streak of chalk inside a wide green swirl of turf, and the soft white of a floodlight; red when
    // hot.
    {
        {{{{0.55f, 0.95f, 0.35f, 0.95f}, {0.2f, 0.6f, 0.15f, 0.0f}, 3.0f, {}, true},
          {{1.0f, 1.0f, 1.0f, 1.0f}, {0.9f, 1.0f, 0.9f, 0.0f}, 0.7f}}},
        {{{{1.0f, 0.25f, 0.1f, 0.9f}, {0.7f, 0.05f, 0.0f, 0.0f}, 2.8f, {}, true},
          {{1.0f, 0.95f, 0.6f, 1.0f}, {1.0f, 0.5f, 0.2f, 0.0f}, 0.8f}}},
        {0.92f, 1.0f, 0.9f, 0.55f},
        {1.0f, 0.3f, 0.15f, 0.8f},
        6.5f,
    },
};
