#pragma once
// Music: one melody of the "music" table. The ball plays it one note per piano key it lands on; the notes
// are written one digit each, 1 to 7 for do to ti, any other digit a rest.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/DataField.h"

struct Music {
    static constexpr std::string_view TypeName = "Music";
    static const DataFields<Music>& Fields();

    int id = 0;
    std::string name;        // shown while the melody plays
    std::string startCount;  // the notes, one digit per note

    // One entry per character of the notes. A character that is not a digit (a table fault) is a rest.
    std::vector<int> GetMusic() const;
};
