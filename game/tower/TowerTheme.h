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

// The piano look builds its towers from the piano piece root and the two shared piece sets under the new
// piece root; every other theme from the band folders of its own piece root. No theme manager: the piano.
inline bool ThemeUsesSharedPieceSets() {
    ThemeManager* theme = ThemeManager::InstanceOrNull();
    return !theme || theme->themeType == ThemeType::piano;
}

inline bool ThemeUsesHeightTypedColumns() {
    ThemeManager* theme = ThemeManager::InstanceOrNull();
    return theme && theme->IsFixedHeightCylinder();
}
