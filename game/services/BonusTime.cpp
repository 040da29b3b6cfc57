/*
 * Turns seconds into decimal text and back; text with anything left over, such as "12x", gives no
 * value.
 */
#include "game/services/BonusTime.h"

#include <charconv>

std::optional<int64_t> ParseBonusTime(std::string_view text) {
    int64_t seconds = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, seconds);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return seconds;
}

std::string BonusTimeText(int64_t seconds) {
    return std::to_string(seconds);
}
