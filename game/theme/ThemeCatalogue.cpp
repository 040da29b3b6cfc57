#include "game/theme/ThemeCatalogue.h"

#include <array>
#include <string>

namespace {

struct ThemeLook {
    ThemeType type;
    const char* name;
    const char* piecesFolder;   // under "Platforms/"
    const char* effectsFolder;  // under "PoolManager/"
    float cylinderHeight;
};

// Themes of one family share their pieces and effects.
constexpr std::array<ThemeLook, kThemeCount> kLooks = {{
    {ThemeType::piano, "piano", "_17Platform_Piano_new_new/", "5 Effect_Piano/", 16.0f},
    {ThemeType::Horse01, "Horse01", "_1Platform_Horse/", "1 Effect_Horse/", 125.6f},
    {ThemeType::BasketBall01, "BasketBall01", "_2Platform_BasketBall/", "2 Effect_BasketBall/", 125.6f},
    {ThemeType::Glow02, "Glow02", "_0Platform_Glow/", "0 Effect_Glow/", 125.6f},
    {ThemeType::football01, "football01", "_4Platform_Football/", "4 Effect_Football/", 125.6f},
    {ThemeType::BasketBall02, "BasketBall02", "_2Platform_BasketBall/", "2 Effect_BasketBall/", 125.6f},
    {ThemeType::BasketBall03, "BasketBall03", "_2Platform_BasketBall/", "2 Effect_BasketBall/", 125.6f},
    {ThemeType::football02, "football02", "_4Platform_Football/", "4 Effect_Football/", 125.6f},
    {ThemeType::baseball01, "baseball01", "_8Platform_Baseball/", "8 Effect_Baseball/", 125.6f},
    {ThemeType::billiardball, "billiardball", "_9Platform_Billiard/", "9 Effect_Billiard/", 125.6f},
    {ThemeType::bowlingBall, "bowlingBall", "_10Platform_Bowling/", "10 Effect_Bowling/", 125.6f},
    {ThemeType::neonLight, "neonLight", "_11Platform_NeonLight/", "11 Effect_NeonLight/", 125.6f},
    {ThemeType::lava, "lava", "_12Platform_Lava/", "12 Effect_Lava/", 125.6f},
    {ThemeType::Glow01, "Glow01", "_0Platform_Glow/", "0 Effect_Glow/", 125.6f},
    {ThemeType::SnowMountain, "SnowMountain", "_14Platform_Snow/", "14 Effect_Snow/", 125.6f},
    {ThemeType::Food, "Food", "_15Platform_Food/", "15 Effect_Food/", 125.6f},
    {ThemeType::BasketBall04, "BasketBall04", "_2Platform_BasketBall/", "2 Effect_BasketBall/", 125.6f},
    {ThemeType::BasketBall05, "BasketBall05", "_2Platform_BasketBall/", "2 Effect_BasketBall/", 125.6f},
    {ThemeType::Golf, "Golf", "_18Platform_Golf/", "18 Effect_Golf/", 125.6f},
}};

ThemeData Record(const ThemeLook& look) {
    const std::string effects = std::string("PoolManager/") + look.effectsFolder;
    ThemeData d;
    d.themeType = look.type;
    d.platformsPath = std::string("Platforms/") + look.piecesFolder;
    d.breakEffectPath = effects + "BreakEffect";
    d.superBreakEffectPath = effects + "SuperBreakEffect";
    d.dropEffectPath = effects + "DropEffect";
    d.deadEffectPath = effects + "DeadEffect";
    d.platformEffectPath = effects + "PlatformEffect";
    d.shockEffectPath = effects + "ShockEffect";
    d.cylinderHeight = look.cylinderHeight;
    return d;
}

// The piano look: a bounce leaves the colour set's mark, keys light up instead of rippling, passed rings fly
// apart (no break particles), the column turns with the tower and is built of segments as tall as each ring's
// band asks for.
void MakePiano(ThemeData& d) {
    d.dropEffectPath.clear();  // its bounce marks are the colour set's five
    d.isShowPlatformEffect = false;
    d.isShowProcessEffect = false;
    d.isShowBreakEffect = false;
    d.isCylinderRotate = true;
    d.isExitCylinder = true;
    d.isShowDropEffect = true;
    d.isFixedHeightCylinder = true;
}

// The ball-sport and glow looks: a ripple where the ball bounces, particles along the progress bar and
// when a ring breaks, one tall column that stays still while the tower turns.
void MakeClassic(ThemeData& d) {
    d.isShowPlatformEffect = true;
    d.isShowProcessEffect = true;
    d.isShowBreakEffect = true;
    d.isCylinderRotate = false;
    d.isExitCylinder = true;
    d.isShowDropEffect = true;
    d.isFixedHeightCylinder = false;
}

}  // namespace

std::vector<ThemeData> MakeThemeCatalogue() {
    std::vector<ThemeData> catalogue;
    for (const ThemeLook& look : kLooks) {
        ThemeData d = Record(look);
        if (look.type == ThemeType::piano) {
            MakePiano(d);
        } else {
            MakeClassic(d);
        }
        catalogue.push_back(std::move(d));
    }
    return catalogue;
}

const char* ThemeTypeName(ThemeType type) {
    auto index = static_cast<size_t>(type);
    return index < kLooks.size() ? kLooks[index].name : "?";
}

std::optional<ThemeType> ThemeTypeByName(std::string_view name) {
    for (const ThemeLook& look : kLooks) {
        if (name == look.name) return look.type;
    }
    return std::nullopt;
}

std::string ThemeTypeNames() {
    std::string names;
    for (const ThemeLook& look : kLooks) {
        if (!names.empty()) names += ", ";
        names += look.name;
    }
    return names;
}
