// Fuzz target for the game's readers of stored texts (libFuzzer): a skin's progress ("12 : True"), the last
// play date ("2019 : 3 : 5") and the daily bonus's time ("1550000000"). A hand-edited or damaged store may
// hold any bytes; each reader either refuses them (and gives its default) or gives a value whose written
// form reads back as the same value. Built and run by scripts/fuzz, outside the main build.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/services/BonusTime.h"

namespace {

using fuzz::Check;

void CheckBallData(std::string_view text) {
    bool ok = false;
    const BallData data = PlayerPrefsManger::ParseBallData(text, &ok);
    if (!ok) return Check(data == BallData{});
    bool again = false;
    Check(PlayerPrefsManger::ParseBallData(PlayerPrefsManger::BallDataText(data), &again) == data && again);
}

void CheckDate(std::string_view text) {
    bool ok = false;
    const DateTimeData date = PlayerPrefsManger::ParseDate(text, &ok);
    if (!ok) return Check(date == DateTimeData{});
    bool again = false;
    Check(PlayerPrefsManger::ParseDate(PlayerPrefsManger::DateText(date), &again) == date && again);
}

void CheckBonusTime(std::string_view text) {
    const std::optional<int64_t> seconds = ParseBonusTime(text);
    if (seconds) Check(ParseBonusTime(BonusTimeText(*seconds)) == seconds);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckBallData(text);
    CheckDate(text);
    CheckBonusTime(text);
    return 0;
}
