#pragma once
// ThemeManager: the scene's look and the switches other subsystems consult (break particles or scattered
// rings, whether there is a background column and whether it is built of height-typed segments).
// For now it only carries the switches, settable by the scene: filled in with the theme catalogue.
#include "game/core/Singletons.h"
#include "game/theme/ThemeType.h"

class ThemeManager : public MSingleton<ThemeManager> {
    ENGINE_COMPONENT(ThemeManager)

    ThemeType themeType = ThemeType::Glow01;
    bool isShowPlatformEffect = false;
    bool isShowProcessEffect = false;
    bool isShowBreakEffect = false;
    bool isExitCylinder = false;
    bool isShowDropEffect = false;
    bool isFixedHeightCylinder = false;

    bool IsShowPlatformEffect() const { return isShowPlatformEffect; }
    bool IsShowProcessEffect() const { return isShowProcessEffect; }
    bool IsShowBreakEffect() const { return isShowBreakEffect; }
    bool IsExitCylinder() const { return isExitCylinder; }
    bool IsShowDropEffect() const { return isShowDropEffect; }
    bool IsFixedHeightCylinder() const { return isFixedHeightCylinder; }
};
