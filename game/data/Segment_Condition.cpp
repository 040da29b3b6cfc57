/*
 * Ties each column name of the segment rules to the integer field that DataReader fills from it.
 */
#include "game/data/Segment_Condition.h"

const DataFields<Segment_Condition>& Segment_Condition::Fields() {
    using S = Segment_Condition;
    static const DataFields<Segment_Condition> fields = {
        {"id", &S::id},
        {"up_touch", &S::up_touch},
        {"down_dead1", &S::down_dead1},
        {"down_dead2", &S::down_dead2},
        {"down_dead3", &S::down_dead3},
    };
    return fields;
}
