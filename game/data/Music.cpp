/*
 * Binds the melody columns to record fields and turns the digit text into note numbers.
 */
#include "game/data/Music.h"

const DataFields<Music>& Music::Fields() {
    static const DataFields<Music> fields = {
        {"id", &Music::id},
        {"name", &Music::name},
        {"startCount", &Music::startCount},
    };
    return fields;
}

std::vector<int> Music::GetMusic() const {
    std::vector<int> notes;
    notes.reserve(startCount.size());
    // "135x" gives 1, 3, 5, 0.
    for (char c : startCount) notes.push_back(c >= '0' && c <= '9' ? c - '0' : 0);
    return notes;
}
