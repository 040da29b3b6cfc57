// The glow theme: slabs of deep blue light whose edges and tops shine cyan under a cool light, a strip
// of light along each top, hazards that burn magenta, a dark column ringed with light, night-blue
// backgrounds.
#include "game/theme/looks/ThemeLooksList.h"

namespace {

void DefineGlow01Materials(engine::MaterialLibrary& m) {
    AddRimMaterial(m, "Glow01_Key",
                   {{0.08f, 0.26f, 0.46f, 1}, {0.2f, 0.85f, 1.0f, 0.8f}, {0.8f, 1, 1, 0.3f}, 1.4f});
    AddAdditiveMaterial(m, "Glow01_KeyGlow", {0.2f, 0.55f, 0.85f, 0.3f});
    // Hazards: dark plum tops whose sides burn magenta, framed in pale pink light, far lighter in grey
    // than the top (about 0.9 against 0.1), while the safe slabs are pale all over.
    AddGradientMaterial(m, "Glow01_Hazard", {0.3f, 0.0f, 0.2f, 1}, {1.0f, 0.2f, 0.75f, 1});
    AddUnlitMaterial(m, "Glow01_HazardFrame", {1.0f, 0.86f, 0.95f, 1});
    AddRimMaterial(m, "Glow01_Goal",
                   {{1.0f, 0.93f, 0.62f, 1}, {1.0f, 1.0f, 0.8f, 1.0f}, {1, 1, 1, 0.6f}, 1.5f});
    AddGradientMaterial(m, "Glow01_Shock", {1.0f, 1.0f, 1.0f, 1}, {0.4f, 0.9f, 1.0f, 1});
    AddRimMaterial(m, "Glow01_Column",
                   {{0.05f, 0.08f, 0.2f, 1}, {0.2f, 0.7f, 1.0f, 0.9f}, {0.6f, 0.9f, 1, 0.18f}, 2.0f});
    AddAdditiveMaterial(m, "Glow01_ColumnRing", {0.15f, 0.45f, 0.9f, 0.4f});
}

}  // namespace

const ThemeLook kGlow01Look = {
    ThemeType::Glow01,
    "Glow01_Key",
    "Glow01_Hazard",
    "Glow01_Shock",
    {0.75f, 0.9f, 1.0f, 1},
    1.1f,
    {55.0f, -20.0f, 0.0f},
    {{
        {{0.02f, 0.03f, 0.12f, 1}, {0.1f, 0.2f, 0.42f, 1}},    // night blue
        {{0.01f, 0.06f, 0.1f, 1}, {0.05f, 0.3f, 0.38f, 1}},    // deep teal
        {{0.05f, 0.02f, 0.12f, 1}, {0.25f, 0.12f, 0.42f, 1}},  // indigo
        {{0.0f, 0.04f, 0.08f, 1}, {0.06f, 0.22f, 0.3f, 1}},    // sea at night
        {{0.03f, 0.03f, 0.1f, 1}, {0.16f, 0.18f, 0.45f, 1}},   // dusk
    }},
    DefineGlow01Materials,
    // A wide cyan glow round a white-hot core, and a cyan halo; magenta when hot.
    {
        {{{{0.3f, 0.75f, 1.0f, 1.0f}, {0.1f, 0.35f, 1.0f, 0.0f}, 3.6f},
          {{1.0f, 1.0f, 1.0f, 0.95f}, {0.6f, 0.95f, 1.0f, 0.0f}, 0.8f}}},
        {{{{1.0f, 0.3f, 0.85f, 0.85f}, {0.55f, 0.1f, 1.0f, 0.0f}, 3.2f},
          {{1.0f, 0.9f, 1.0f, 1.0f}, {1.0f, 0.45f, 0.9f, 0.0f}, 0.9f}}},
        {0.4f, 0.88f, 1.0f, 0.8f},
        {1.0f, 0.3f, 0.8f, 0.85f},
        8.0f,
    },
};
