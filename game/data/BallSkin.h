#pragma once
// BallSkin: one ball skin of the "Skin" table: which progress unlocks it, how much, the gallery texts and
// picture, and the ball model under "Ball/".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/DataField.h"

struct BallSkin {
    // The kinds of progress a skin can wait on; `z` is reported by nothing.
    enum class Enum_Condition : std::int32_t {
        PassLevel = 1,
        BestScore_Story = 2,
        LoginDay = 3,
        BestScore_Endless = 4,
        z = 5,
    };

    static constexpr std::string_view TypeName = "BallSkin";
    static const DataFields<BallSkin>& Fields();

    int id = 0;
    std::string condition;  // condition kinds as numbers, separated by '|'
    int value = 0;          // the progress that unlocks the skin
    std::string desc;       // "type|condition" texts of the gallery
    std::string icon;       // sprite of the skin's picture
    std::string prefab;     // ball model asset name under "Ball/"

    // The condition kinds in written order. A piece that is not an integer (a table fault) is left out.
    std::vector<Enum_Condition> GetConditions() const;
};
