/*
 * Describes to DataReader how a row of the endless table fills a record. Columns are matched by
 * the names listed here, so their order in the file is free, but a renamed column no longer
 * reaches its field. Ring counts and band heights carry a permitted range; the angles and the id
 * carry none.
 */
#include "game/data/StageEndless.h"

#include "game/data/TowerRanges.h"

const DataFields<StageEndless>& StageEndless::Fields() {
    using S = StageEndless;
    // Built once, on the first call, and then shared by every load. A value refused by its range
    // leaves the field at 0.
    static const DataFields<StageEndless> fields = {
        {"id", &S::id},
        {"startCount", &S::startCount, kRingCountRange},
        {"startHeight", &S::startHeight, kBandHeightRange},
        {"startAngleMin", &S::startAngleMin},
        {"startAngleMax", &S::startAngleMax},
        {"easyCount", &S::easyCount, kRingCountRange},
        {"easyHeight", &S::easyHeight, kBandHeightRange},
        {"easyAngleMin", &S::easyAngleMin},
        {"easyAngleMax", &S::easyAngleMax},
        {"middleCount", &S::middleCount, kRingCountRange},
        {"middleHeight", &S::middleHeight, kBandHeightRange},
        {"middleAngleMin", &S::middleAngleMin},
        {"middleAngleMax", &S::middleAngleMax},
        {"hardCount", &S::hardCount, kRingCountRange},
        {"hardHeight", &S::hardHeight, kBandHeightRange},
        {"hardAngleMin", &S::hardAngleMin},
        {"hardAngleMax", &S::hardAngleMax},
        {"veryHardCount", &S::veryHardCount, kRingCountRange},
        {"veryHardHeight", &S::veryHardHeight, kBandHeightRange},
        {"veryHardAngleMin", &S::veryHardAngleMin},
        {"veryHardAngleMax", &S::veryHardAngleMax},
        {"count", &S::count, kRingCountRange},
    };
    return fields;
}
