#include "game/theme/ThemeManager.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/ConstantVar.h"
#include "game/theme/ThemeCatalogue.h"

namespace {

using ThemeObjects = std::array<const engine::Ref<engine::GameObject>*, 4>;

ThemeObjects ObjectsOf(const ThemeData& d) {
    return {&d.light, &d.ball, &d.trail, &d.lightPoint};
}

bool IsOneOf(const engine::GameObject* object, const ThemeObjects& objects) {
    for (const auto* o : objects) {
        if (o->get() == object) return true;
    }
    return false;
}

}  // namespace

void ThemeManager::Awake() {
    MSingleton<ThemeManager>::Awake();
    const auto index = static_cast<size_t>(themeType);
    if (index >= tenmeData.size()) {
        // A catalogue without the configured theme is a fault of the scene: say so and keep the defaults
        // rather than read past the catalogue.
        engine::Log::Error(std::string("ThemeManager: no record for theme ") + ThemeTypeName(themeType) +
                           " (" + std::to_string(index) + ") in a catalogue of " +
                           std::to_string(tenmeData.size()));
        return;
    }
    ApplyTheme(tenmeData[index]);
}

void ThemeManager::ApplyTheme(const ThemeData& record) {
    ConstantVar::ResourcePath_Platform = record.platformsPath;
    ConstantVar::ResourcePath_Particle_BreakEffect = record.breakEffectPath;
    ConstantVar::ResourcePath_Particle_SuperBreakEffect = record.superBreakEffectPath;
    ConstantVar::ResourcePath_Particle_DropEffect = record.dropEffectPath;
    ConstantVar::ResourcePath_Particle_PlatformEffect = record.platformEffectPath;
    ConstantVar::ResourcePath_Particle_ShockEffect = record.shockEffectPath;
    if (setCylinderHeight) setCylinderHeight(record.cylinderHeight);
    ShowThemeObjects(record);

    isShowPlatformEffect = record.isShowPlatformEffect;
    isShowProcessEffect = record.isShowProcessEffect;
    isShowBreakEffect = record.isShowBreakEffect;
    isCylinderRotate = record.isCylinderRotate;
    isExitCylinder = record.isExitCylinder;
    isShowDropEffect = record.isShowDropEffect;
    isShowFireEffect = record.isShowFireEffect;
    isFixedHeightCylinder = record.isFixedHeightCylinder;

    // A still column: out from under the turning tower, where it is now.
    if (!isCylinderRotate && cylindersParent) cylindersParent->SetParent(nullptr, true);
}

// Every theme's objects are hidden but the active theme's four, also where two themes share one.
void ThemeManager::ShowThemeObjects(const ThemeData& active) {
    const ThemeObjects shown = ObjectsOf(active);
    for (const ThemeData& record : tenmeData) {
        const bool isActive = &record == &active;
        for (const auto* object : ObjectsOf(record)) {
            if (!*object) continue;
            if (isActive) {
                (*object)->SetActive(true);
            } else if (!IsOneOf(object->get(), shown)) {
                (*object)->SetActive(false);
            }
        }
    }
}
