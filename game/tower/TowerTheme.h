#pragma once
// What the tower asks of the scene's theme. A scene without a theme manager reads as the plain look: rings
// scatter when passed, no background column, no height-typed column segments.
#include "game/theme/ThemeManager.h"

inline bool ThemeBreaksRings() {
    ThemeManager* theme = ThemeManager::InstanceOrNull();
    return theme && theme->IsShowBreakEffect();
}

inline bool ThemeHasColumn() {
    ThemeManager* theme = ThemeManager::InstanceOrNull();
    return theme && theme->IsExitCylinder();
}

inline bool ThemeUsesHeightTypedColumns() {
    ThemeManager* theme = ThemeManager::InstanceOrNull();
    return theme && theme->IsFixedHeightCylinder();
}
