/*
 * Gathers the theme looks in one table that serves both the lookup by type and the creation of
 * their materials. DefineThemeLookMaterials walks the table, lets each look add its own materials
 * and then adds its backgrounds. The Add helpers keep each shader name together with the
 * properties set on it. Background names come from a single function, so whoever creates a
 * material and whoever looks it up can agree on its name.
 */
#include <string>

#include "engine/render/material/MaterialLibrary.h"
#include "game/theme/ThemeCatalogue.h"
#include "game/theme/looks/ThemeLooksList.h"

namespace {

// One line per theme with a look of its own.
const ThemeLook* const kLooks[] = {
    &kGlow01Look,
    &kNeonLightLook,
    &kBasketBall01Look,
    &kFootball01Look,
};

// The index in each name is the position in the look's array, 0 to 4, which follows the order of
// the scene's colour sets.
void AddBackgrounds(const ThemeLook& look, engine::MaterialLibrary& materials) {
    for (int i = 0; i < static_cast<int>(look.backgrounds.size()); ++i) {
        auto bg = materials.Create(ThemeBackgroundMaterialName(look.type, i), "BackgroundGradient");
        bg->SetColor("_TopColor", look.backgrounds[static_cast<size_t>(i)].top);
        bg->SetColor("_BottomColor", look.backgrounds[static_cast<size_t>(i)].bottom);
        bg->SetColor("_MainColor", engine::colors::white);
    }
}

}  // namespace

const ThemeLook* FindThemeLook(ThemeType type) {
    for (const ThemeLook* look : kLooks) {
        if (look->type == type) return look;
    }
    return nullptr;
}

void DefineThemeLookMaterials(engine::MaterialLibrary& materials) {
    for (const ThemeLook* look : kLooks) {
        // The function is optional: a look without one still gets its five backgrounds.
        if (look->defineMaterials) look->defineMaterials(materials);
        AddBackgrounds(*look, materials);
    }
}

void AddRimMaterial(engine::MaterialLibrary& materials, const std::string& name, const RimLook& look) {
    auto m = materials.Create(name, "RimColumn");
    m->SetColor("_MainColor", look.main);
    m->SetColor("_RimColor", look.rim);
    m->SetColor("_ReflectColor", look.reflect);
    m->SetFloat("_RimPower", look.power);
}

void AddGradientMaterial(engine::MaterialLibrary& materials, const std::string& name, engine::Color top,
                         engine::Color bottom) {
    auto m = materials.Create(name, "RingGradient");
    m->SetColor("_TopColor", top);
    m->SetColor("_BottomColor", bottom);
}

void AddAdditiveMaterial(engine::MaterialLibrary& materials, const std::string& name, engine::Color tint) {
    materials.Create(name, "Additive")->SetColor("_TintColor", tint);
}

void AddUnlitMaterial(engine::MaterialLibrary& materials, const std::string& name, engine::Color color) {
    materials.Create(name, "Unlit")->SetColor("_Color", color);
}

// Glow01 with index 2 gives "Glow01_Background_2". A type outside the catalogue has the name "?",
// so such types would share their names.
std::string ThemeBackgroundMaterialName(ThemeType type, int index) {
    return std::string(ThemeTypeName(type)) + "_Background_" + std::to_string(index);
}
