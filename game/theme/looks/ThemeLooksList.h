#pragma once
// The looks of the themes that have one, each defined in a file of its own beside this one.
#include "game/theme/ThemeLook.h"

extern const ThemeLook kGlow01Look;
extern const ThemeLook kNeonLightLook;
extern const ThemeLook kBasketBall01Look;
extern const ThemeLook kFootball01Look;
