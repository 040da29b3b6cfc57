// The basketball theme: rings of warm maple court under arena lights, a painted line along each rim,
// hazards as red-hot panels with a dark seam, an orange goal ring, a navy column banded in white and the
// deep blues and purples of an arena at night behind.
#include "engine/render/material/MaterialLibrary.h"
#include "game/theme/looks/ThemeLooksList.h"

namespace {

using engine::MaterialLibrary;

void DefineBasketBall01Materials(MaterialLibrary& library) {
    auto maple = library.Create("BasketBall01_Maple", "RimColumn");
    maple->SetColor("_MainColor", {0.78f, 0.47f, 0.22f, 1});
    maple->SetColor("_RimColor", {1.0f, 0.78f, 0.45f, 0.45f});
    maple->SetColor("_ReflectColor", {1, 0.9f, 0.75f, 0.3f});
    maple->SetFloat("_RimPower", 2.4f);

    // The court's lines: white, and cream on every other board so the floor reads as planks.
    library.Create("BasketBall01_Line", "Unlit")->SetColor("_Color", {0.98f, 0.97f, 0.93f, 1});
    library.Create("BasketBall01_LineDark", "Unlit")->SetColor("_Color", {0.62f, 0.36f, 0.18f, 1});

    auto hazard = library.Create("BasketBall01_Hazard", "RingGradient");
    hazard->SetColor("_TopColor", {0.95f, 0.12f, 0.1f, 1});
    hazard->SetColor("_BottomColor", {0.35f, 0.02f, 0.04f, 1});
    library.Create("BasketBall01_HazardSeam", "Unlit")->SetColor("_Color", {0.12f, 0.02f, 0.03f, 1});
    // The panel's frame: a cream line like the court's paint, far lighter in grey than the red panel
    // (about 0.93 against 0.37).
    library.Create("BasketBall01_HazardFrame", "Unlit")->SetColor("_Color", {1.0f, 0.93f, 0.8f, 1});

    auto goal = library.Create("BasketBall01_Goal", "RimColumn");
    goal->SetColor("_MainColor", {1.0f, 0.5f, 0.1f, 1});
    goal->SetColor("_RimColor", {1.0f, 0.9f, 0.5f, 0.9f});
    goal->SetColor("_ReflectColor", {1, 1, 1, 0.5f});
    goal->SetFloat("_RimPower", 2.0f);

    auto shock = library.Create("BasketBall01_Shock", "RingGradient");
    shock->SetColor("_TopColor", {1.0f, 0.85f, 0.45f, 1});
    shock->SetColor("_BottomColor", {1.0f, 0.4f, 0.1f, 1});

    auto column = library.Create("BasketBall01_Column", "RimColumn");
    column->SetColor("_MainColor", {0.08f, 0.12f, 0.3f, 1});
    column->SetColor("_RimColor", {0.5f, 0.65f, 1.0f, 0.8f});
    column->SetColor("_ReflectColor", {0.8f, 0.85f, 1, 0.2f});
    column->SetFloat("_RimPower", 2.2f);
    library.Create("BasketBall01_ColumnBand", "Unlit")->SetColor("_Color", {0.95f, 0.95f, 1.0f, 1});

    // The hoop under the ball: an orange rim and a white cord net.
    auto rim = library.Create("BasketBall01_HoopRim", "RimColumn");
    rim->SetColor("_MainColor", {1.0f, 0.38f, 0.05f, 1});
    rim->SetColor("_RimColor", {1.0f, 0.8f, 0.4f, 0.8f});
    rim->SetColor("_ReflectColor", {1, 1, 1, 0.5f});
    library.Create("BasketBall01_NetCord", "Unlit")->SetColor("_Color", {0.97f, 0.97f, 0.97f, 1});
}

}  // namespace

const ThemeLook kBasketBall01Look = {
    ThemeType::BasketBall01,
    "BasketBall01_Maple",
    "BasketBall01_Hazard",
    "BasketBall01_Shock",
    {1.0f, 0.93f, 0.82f, 1},
    1.15f,
    {48.0f, -25.0f, 0.0f},
    {{
        {{0.04f, 0.05f, 0.16f, 1}, {0.2f, 0.28f, 0.55f, 1}},   // arena blue
        {{0.1f, 0.04f, 0.14f, 1}, {0.45f, 0.18f, 0.42f, 1}},   // purple seats
        {{0.06f, 0.06f, 0.08f, 1}, {0.32f, 0.3f, 0.34f, 1}},   // concrete stands
        {{0.12f, 0.05f, 0.03f, 1}, {0.55f, 0.25f, 0.12f, 1}},  // sunset gym
        {{0.02f, 0.08f, 0.12f, 1}, {0.1f, 0.38f, 0.5f, 1}},    // teal banners
    }},
    DefineBasketBall01Materials,
    // The ball's orange streak laid over the court with a white swish through it, and a warm spotlight
    // round the ball; flame red when hot.
    {
        {{{{1.0f, 0.5f, 0.1f, 1.0f}, {0.85f, 0.3f, 0.05f, 0.0f}, 2.8f, {}, true},
          {{1.0f, 0.97f, 0.9f, 0.9f}, {1.0f, 0.85f, 0.6f, 0.0f}, 0.45f}}},
        {{{{1.0f, 0.2f, 0.05f, 0.95f}, {0.7f, 0.05f, 0.0f, 0.0f}, 2.6f, {}, true},
          {{1.0f, 0.9f, 0.4f, 1.0f}, {1.0f, 0.5f, 0.1f, 0.0f}, 0.6f}}},
        {1.0f, 0.82f, 0.55f, 0.6f},
        {1.0f, 0.25f, 0.1f, 0.8f},
        7.0f,
    },
};
