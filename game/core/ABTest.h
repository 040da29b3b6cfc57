#pragma once
// ABTest: the feature switches. Most have a fixed value; the ones that depend on the player's A/B group
// settle the group on first use: the stored "ABTest_CurrType" when present, otherwise the host's answer
// (never stored). The group then holds for the rest of the process. A launch may set any switch to its
// other value (`--switch`), except the few variants that exist only as a name.
#include <array>
#include <optional>
#include <string>
#include <string_view>

class ABTest {
public:
    enum class ABType { Type_A = 0, Type_B = 1 };
    static constexpr const char* ABTest_CurrType = "ABTest_CurrType";

    // Every switch by name, in the table's order: the names `--switch NAME=true|false` takes.
    enum class Switch {
        IsEndlessEnable,
        IsReadNewStoryData,
        IsUseNewStoryLogic,
        IsUseNewPlatformPath,
        IsNewPathPlatform,
        IsFixedLevel,
        IsArtTestScene,
        IsPlatformChangeColor,
        IsShowStave,
        IsBornSpeedUpProp,
        IsBgCylinderChangeColor,
        IsNewDropEffect,
        IsNewDeadEffect,
        IsTapToRestart,
        IsShowComboUI,
        IsUseDifficultyLevelLogic,
        IsBestHasEmpty,
    };
    static constexpr int kSwitchCount = static_cast<int>(Switch::IsBestHasEmpty) + 1;
    static const char* SwitchName(Switch s);
    // "IsEndlessEnable, IsReadNewStoryData, ...": for messages that list the switches.
    static std::string SwitchNames();
    static std::optional<Switch> FindSwitch(std::string_view name);

    // Sets a switch for this launch instead of its shipped value. False, with the reason, for a value the
    // game cannot play (a variant that was never described beyond its name).
    static bool SetSwitch(Switch s, bool value, std::string& error);
    // Why `value` of `s` cannot be played, or empty when it can.
    static std::string RefusedValue(Switch s, bool value);

    static bool IsEndlessEnable() {
        InitABType();
        return Value(Switch::IsEndlessEnable, false);
    }
    static bool IsReadNewStoryData() {
        InitABType();
        return Value(Switch::IsReadNewStoryData, true);
    }
    static bool IsUseNewStoryLogic() {
        InitABType();
        return Value(Switch::IsUseNewStoryLogic, true);
    }
    static bool IsUseNewPlatformPath() {
        InitABType();
        return Value(Switch::IsUseNewPlatformPath, true);
    }
    static bool IsNewPathPlatform() {
        InitABType();
        return Value(Switch::IsNewPathPlatform, true);
    }
    static bool IsFixedLevel() { return Value(Switch::IsFixedLevel, false); }
    static bool IsArtTestScene() { return Value(Switch::IsArtTestScene, false); }
    static bool IsPlatformChangeColor() { return Value(Switch::IsPlatformChangeColor, false); }
    static bool IsShowStave() { return Value(Switch::IsShowStave, false); }
    static bool IsBornSpeedUpProp() { return Value(Switch::IsBornSpeedUpProp, false); }
    static bool IsBgCylinderChangeColor() { return Value(Switch::IsBgCylinderChangeColor, false); }
    static bool IsNewDropEffect() { return Value(Switch::IsNewDropEffect, true); }
    static bool IsNewDeadEffect() { return Value(Switch::IsNewDeadEffect, true); }
    static bool IsTapToRestart() { return Value(Switch::IsTapToRestart, false); }
    static bool IsShowComboUI() { return Value(Switch::IsShowComboUI, false); }
    static bool IsUseDifficultyLevelLogic() {
        InitABType();
        return Value(Switch::IsUseDifficultyLevelLogic, abType == ABType::Type_B);
    }
    static bool IsBestHasEmpty() {
        InitABType();
        return Value(Switch::IsBestHasEmpty, abType == ABType::Type_B);
    }
    static std::string GetCurrABTypeStr() {
        InitABType();
        return abType == ABType::Type_B ? "B" : "A";
    }

    // Forgets the group and every switch set for the launch, so the next query settles the group again;
    // a new launch (and a test that plays several) starts this way.
    static void ResetForNewLaunch() {
        isInit = false;
        abType = ABType::Type_A;
        overrides = {};
    }

private:
    static void InitABType();
    inline static ABType abType = ABType::Type_A;
    inline static bool isInit = false;
    // The switches set for this launch; none: the shipped value.
    inline static std::array<std::optional<bool>, kSwitchCount> overrides{};
    static bool Value(Switch s, bool shipped) {
        const auto& set = overrides[static_cast<size_t>(s)];
        return set ? *set : shipped;
    }
};
