#pragma once
// The ranges of the table fields that size the tower: rings per band and per level, and the height of a
// band's step, from which the background column is sized. Far beyond any level we ship (60 rings, steps of
// 18), so only a damaged table meets them.
#include "game/data/DataField.h"

inline constexpr DataRange kRingCountRange{0, 1000};
inline constexpr DataRange kBandHeightRange{0, 1000};
