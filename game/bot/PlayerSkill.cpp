#include "game/bot/PlayerSkill.h"

namespace {

// Frames are 1/60 s; a drag of 99 pixels a frame on a phone 1080 pixels (about 6.5 cm) wide is a swipe
// of 36 cm/s.
constexpr PlayerSkill kNovice{
    PlayerSkill::Level::Novice, "novice", 15, 1, 5.0f, 0.10f, 0.25f, 9, 27, 60.0f, true};
constexpr PlayerSkill kCasual{
    PlayerSkill::Level::Casual, "casual", 12, 2, 3.0f, 0.06f, 0.10f, 6, 15, 80.0f, true};
constexpr PlayerSkill kExpert{};

}  // namespace

const PlayerSkill& PlayerSkill::Of(Level level) {
    switch (level) {
        case Level::Novice:
            return kNovice;
        case Level::Casual:
            return kCasual;
        case Level::Expert:
            break;
    }
    return kExpert;
}

std::optional<PlayerSkill::Level> PlayerSkill::Parse(std::string_view name) {
    for (Level level : {Level::Novice, Level::Casual, Level::Expert}) {
        if (name == Of(level).name) return level;
    }
    return std::nullopt;
}
