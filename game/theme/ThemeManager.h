#pragma once
// ThemeManager: applies the scene's theme once, when the scene comes up: the theme's piece and effect
// roots, its column height, which light, ball model, trail and light point are shown, and the switches
// other parts of the game consult (ripples, break particles, whether there is a column, whether it turns
// with the tower and whether it is built of height-typed segments). There is no theme change at run time.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Singletons.h"
#include "game/theme/ThemeData.h"

namespace engine {
class Transform;
}

class ThemeManager : public MSingleton<ThemeManager> {
    ENGINE_COMPONENT(ThemeManager)

public:
    // Scene data.
    ThemeType themeType = ThemeType::Glow01;
    std::vector<ThemeData> tenmeData;  // entry i describes theme i
    engine::Ref<engine::Transform> cylindersParent;
    // Told the theme's column height (the tower builder's CylinderHeight).
    std::function<void(float)> setCylinderHeight;

    // The active record's switches, copied when the theme is applied.
    bool isShowPlatformEffect = false;
    bool isShowProcessEffect = false;
    bool isShowBreakEffect = false;
    bool isCylinderRotate = true;
    bool isExitCylinder = false;
    bool isShowDropEffect = false;
    bool isShowFireEffect = false;
    bool isFixedHeightCylinder = false;

    bool IsShowPlatformEffect() const { return isShowPlatformEffect; }
    bool IsShowProcessEffect() const { return isShowProcessEffect; }
    bool IsShowBreakEffect() const { return isShowBreakEffect; }
    bool IsCylinderRotate() const { return isCylinderRotate; }
    bool IsExitCylinder() const { return isExitCylinder; }
    bool IsShowDropEffect() const { return isShowDropEffect; }
    bool IsShowFireEffect() const { return isShowFireEffect; }
    bool IsFixedHeightCylinder() const { return isFixedHeightCylinder; }

    void Awake() override;

private:
    void ApplyTheme(const ThemeData& record);
    void ShowThemeObjects(const ThemeData& active);
};
