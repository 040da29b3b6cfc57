#pragma once
// Every text the skin gallery and the daily bonus show the player, in one place.
#include <string>

struct SkinTexts {
    static constexpr const char* GalleryTitle = "BALLS";
    static constexpr const char* BonusTitle = "DAILY BONUS";
    static constexpr const char* BonusHint = "Tap today's gift to collect it";
    static constexpr const char* BonusDone = "Come back tomorrow for more";
    static constexpr const char* Coins = "Coins";
    // The caption of day tile `day` (1 to 7); the two spaces are the tile's own spacing.
    static std::string DayCaption(int day) { return "DAY  " + std::to_string(day); }
};
