#include "game/theme/GameMaterials.h"

#include "engine/render/material/MaterialLibrary.h"
#include "engine/render/material/ShaderCatalogue.h"

namespace {

engine::Color Rgb(int r, int g, int b, float a = 1.0f) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

}  // namespace

void DefineGameMaterials(engine::MaterialLibrary& materials) {
    // Ivory keys lit from above, a little cooler underneath.
    auto white = materials.Create("Piano_White", "RingGradient");
    white->SetColor("_Color", Rgb(255, 255, 255));
    white->SetColor("_TopColor", Rgb(252, 250, 244));
    white->SetColor("_BottomColor", Rgb(178, 182, 196));

    // Hazards: glossy black keys with a red glow, readable at a glance.
    auto fail = materials.Create("Piano_Black_Fail", "RingGradient");
    fail->SetColor("_Color", Rgb(255, 255, 255));
    fail->SetColor("_TopColor", Rgb(40, 30, 36));
    fail->SetColor("_BottomColor", Rgb(150, 18, 30));

    auto goal = materials.Create("Piano_Goal", "RingGradient");
    goal->SetColor("_Color", Rgb(255, 255, 255));
    goal->SetColor("_TopColor", Rgb(255, 214, 92));
    goal->SetColor("_BottomColor", Rgb(230, 128, 40));

    auto line = materials.Create("Piano_LightLine", "Additive");
    line->SetColor("_TintColor", Rgb(255, 236, 160, 0.8f));

    // Trigger rings are never seen.
    auto trigger = materials.Create("Trigger_Invisible", "UnlitTransparent");
    trigger->SetColor("_Color", {1, 1, 1, 0});

    auto column = materials.Create("Column_Piano", "RimColumn");
    column->SetColor("_MainColor", Rgb(38, 42, 64));
    column->SetColor("_RimColor", Rgb(120, 140, 230));

    auto stave = materials.Create("Stave", "UnlitTransparent");
    stave->SetColor("_Color", Rgb(255, 255, 255, 0.35f));

    auto pillar = materials.Create("Pillar_Piano", "RingGradient");
    pillar->SetColor("_Color", Rgb(255, 255, 255));
    pillar->SetColor("_TopColor", Rgb(214, 180, 110));
    pillar->SetColor("_BottomColor", Rgb(120, 92, 50));

    auto shadow = materials.Create("Pillar_Shadow", "UnlitTransparent");
    shadow->SetColor("_Color", Rgb(0, 0, 0, 0.35f));

    auto ball = materials.Create("Ball_Default", "RingGradient");
    ball->SetColor("_Color", Rgb(255, 255, 255));
    ball->SetColor("_TopColor", Rgb(255, 120, 80));
    ball->SetColor("_BottomColor", Rgb(200, 40, 60));

    auto background = materials.Create("Background_Piano", "BackgroundGradient");
    background->SetColor("_TopColor", Rgb(34, 40, 84));
    background->SetColor("_BottomColor", Rgb(10, 12, 28));
}
