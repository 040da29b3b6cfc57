/*
 * Supplies the column list for filling a BallSkin from a table and splits its condition text into
 * kinds.
 */
#include "game/data/BallSkin.h"

const DataFields<BallSkin>& BallSkin::Fields() {
    static const DataFields<BallSkin> fields = {
        {"id", &BallSkin::id},     {"condition", &BallSkin::condition}, {"value", &BallSkin::value},
        {"desc", &BallSkin::desc}, {"icon", &BallSkin::icon},           {"prefab", &BallSkin::prefab},
    };
    return fields;
}

std::vector<BallSkin::Enum_Condition> BallSkin::GetConditions() const {
    std::vector<Enum_Condition> kinds;
    size_t start = 0;
    while (true) {
        size_t bar = condition.find('|', start);
        // After the last bar, npos as the length takes the rest of the text. "1|x|3" gives
        // PassLevel and LoginDay; an empty condition gives an empty list.
        std::string_view piece =
            std::string_view(condition).substr(start, bar == std::string::npos ? bar : bar - start);
        if (std::optional<int> kind = ParseDataInt(piece))
            kinds.push_back(static_cast<Enum_Condition>(*kind));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return kinds;
}
