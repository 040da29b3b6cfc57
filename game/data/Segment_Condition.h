#pragma once
// Segment_Condition: the rule of one difficulty segment ("Segment_Condition" table): how clean a win must
// be to move up a segment, and how many deaths move the player down.
#include <string_view>

#include "game/data/DataField.h"

struct Segment_Condition {
    static constexpr std::string_view TypeName = "Segment_Condition";
    static const DataFields<Segment_Condition>& Fields();

    int id = 0;          // segment number, from 1
    int up_touch = 0;    // a win with at most this many bounces moves up
    int down_dead1 = 0;  // deaths that move down with no move down in a row
    int down_dead2 = 0;  // ... after one move down in a row
    int down_dead3 = 0;  // ... after two or more
};
