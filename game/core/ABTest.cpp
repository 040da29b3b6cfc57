/*
 * Settles the A/B group, maps switches to and from their names, and records the values set for a
 * launch. SetSwitch asks RefusedValue first and stores only what passes; the header's query
 * methods then prefer the stored value to the shipped one. The name table and the overrides are
 * both indexed by the Switch value.
 */
#include "game/core/ABTest.h"

#include "game/core/Prefs.h"
#include "game/services/Platform.h"

void ABTest::InitABType() {
    if (isInit) return;
    if (Prefs::HasKey(ABTest_CurrType)) {
        // Only a stored 1 means group B; any other number gives A.
        abType = Prefs::GetInt(ABTest_CurrType) == 1 ? ABType::Type_B : ABType::Type_A;
    } else {
        abType = Platform::GetIsTypeA() ? ABType::Type_A : ABType::Type_B;
    }
    isInit = true;
}

namespace {

// The order must match the Switch enum, because SwitchName and FindSwitch convert by position. A
// missing entry would still compile and leave a null pointer at the end.
constexpr std::array<const char*, ABTest::kSwitchCount> kNames = {
    "IsEndlessEnable",   "IsReadNewStoryData", "IsUseNewStoryLogic",      "IsUseNewPlatformPath",
    "IsNewPathPlatform", "IsFixedLevel",       "IsArtTestScene",          "IsPlatformChangeColor",
    "IsShowStave",       "IsBornSpeedUpProp",  "IsBgCylinderChangeColor", "IsNewDropEffect",
    "IsNewDeadEffect",   "IsTapToRestart",     "IsShowComboUI",           "IsUseDifficultyLevelLogic",
    "IsBestHasEmpty",
};

}  // namespace

const char* ABTest::SwitchName(Switch s) {
    return kNames[static_cast<size_t>(s)];
}

std::string ABTest::SwitchNames() {
    std::string names;
    for (const char* name : kNames) names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

std::optional<ABTest::Switch> ABTest::FindSwitch(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) return static_cast<Switch>(i);
    }
    return std::nullopt;
}

// Refusal depends on the value as well as the switch: IsUseNewStoryLogic is refused only when
// false, the other two only when true.
std::string ABTest::RefusedValue(Switch s, bool value) {
    // These variants are known only by their names: what the older story logic placed, which rings a
    // fixed level held and what the art test pieces were is not known, so the game cannot play them.
    switch (s) {
        case Switch::IsUseNewStoryLogic:
            return value ? "" : "the older story ring placement is not part of this game";
        case Switch::IsFixedLevel:
            return value ? "the fixed level sequence is not part of this game" : "";
        case Switch::IsArtTestScene:
            return value ? "the art test pieces are not part of this game" : "";
        default:
            return "";
    }
}

bool ABTest::SetSwitch(Switch s, bool value, std::string& error) {
    std::string refused = RefusedValue(s, value);
    if (!refused.empty()) {
        error =
            std::string(SwitchName(s)) + "=" + (value ? "true" : "false") + " cannot be played: " + refused;
        return false;
    }
    // This overrides one switch without changing the group: with IsBestHasEmpty=true in group A,
    // the switch answers true while GetCurrABTypeStr still returns "A".
    overrides[static_cast<size_t>(s)] = value;
    return true;
}
