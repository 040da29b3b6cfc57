#pragma once
// ABTest: the feature switches. Most have a fixed value; the ones that depend on the player's A/B group
// settle the group on first use: the stored "ABTest_CurrType" when present, otherwise the host's answer
// (never stored). The group then holds for the rest of the process.
#include <string>

class ABTest {
public:
    enum class ABType { Type_A = 0, Type_B = 1 };
    static constexpr const char* ABTest_CurrType = "ABTest_CurrType";

    static bool IsEndlessEnable() {
        InitABType();
        return false;
    }
    static bool IsReadNewStoryData() {
        InitABType();
        return true;
    }
    static bool IsUseNewStoryLogic() {
        InitABType();
        return true;
    }
    static bool IsUseNewPlatformPath() {
        InitABType();
        return true;
    }
    static bool IsNewPathPlatform() {
        InitABType();
        return true;
    }
    static bool IsFixedLevel() { return false; }
    static bool IsArtTestScene() { return false; }
    static bool IsPlatformChangeColor() { return false; }
    static bool IsShowStave() { return false; }
    static bool IsBornSpeedUpProp() { return false; }
    static bool IsBgCylinderChangeColor() { return false; }
    static bool IsNewDropEffect() { return true; }
    static bool IsNewDeadEffect() { return true; }
    static bool IsTapToRestart() { return false; }
    static bool IsShowComboUI() { return false; }
    static bool IsUseDifficultyLevelLogic() {
        InitABType();
        return abType == ABType::Type_B;
    }
    static bool IsBestHasEmpty() {
        InitABType();
        return abType == ABType::Type_B;
    }
    static std::string GetCurrABTypeStr() {
        InitABType();
        return abType == ABType::Type_B ? "B" : "A";
    }

    // Forgets the group so the next query settles it again; for tests that play several "launches".
    static void ResetForNewLaunch() {
        isInit = false;
        abType = ABType::Type_A;
    }

private:
    static void InitABType();
    inline static ABType abType = ABType::Type_A;
    inline static bool isInit = false;
};
