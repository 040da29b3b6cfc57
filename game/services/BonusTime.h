#pragma once
// The text form of "BonusTime": the server time in whole seconds of the last daily bonus collected.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The seconds the text holds, or none when it is not a decimal whole number (a damaged store).
std::optional<int64_t> ParseBonusTime(std::string_view text);
std::string BonusTimeText(int64_t seconds);
