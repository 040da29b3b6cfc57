#pragma once
// ThemeCatalogue: the records of the game's 19 themes in ThemeType order (entry i describes theme i),
// with their piece roots, effect paths, column heights and switches. The scene objects of each record
// (light, ball, trail, light point) are the scene's to fill in. The piano, glow (Glow01) and neon
// (neonLight) themes ship their pieces and effects.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/theme/ThemeData.h"

inline constexpr int kThemeCount = 19;

std::vector<ThemeData> MakeThemeCatalogue();
// The name of a theme as the enum spells it ("piano", "Glow01", ...).
const char* ThemeTypeName(ThemeType type);
// The theme of that name ("piano", "Glow01", ...: the enum's own spelling), or none.
std::optional<ThemeType> ThemeTypeByName(std::string_view name);
// Every theme's name in catalogue order, joined by ", ": the list a wrong name is told.
std::string ThemeTypeNames();
