/*
 * Describes to DataReader how a row fills a level or segment record. Each entry pairs a header
 * name with a member, and some add a range that is checked as the cell is stored. Since the tables
 * sharing this record are matched by name, a column that one of them lacks leaves its field at the
 * default, 0 or empty text.
 */
#include "game/data/StageStory.h"

#include "game/data/TowerRanges.h"

const DataFields<StageStory>& StageStory::Fields() {
    using S = StageStory;
    // The range applies to each count by itself, not to the band sums: hardCount 4,
    // hardCount_special 1 and hardCount_easy 2 are checked separately, and GetHardCount then gives
    // 7. The count column is read on its own too and is not derived from the bands.
    static const DataFields<StageStory> fields = {
        {"id", &S::id},
        {"name", &S::name},
        {"startCount", &S::startCount, kRingCountRange},
        {"startCount_special", &S::startCount_special, kRingCountRange},
        {"startHeight", &S::startHeight, kBandHeightRange},
        {"startAngleMin", &S::startAngleMin},
        {"startAngleMax", &S::startAngleMax},
        {"easyCount", &S::easyCount, kRingCountRange},
        {"easyCount_special", &S::easyCount_special, kRingCountRange},
        {"easyHeight", &S::easyHeight, kBandHeightRange},
        {"easyAngleMin", &S::easyAngleMin},
        {"easyAngleMax", &S::easyAngleMax},
        {"middleCount", &S::middleCount, kRingCountRange},
        {"middleCount_special", &S::middleCount_special, kRingCountRange},
        {"middleCount_begin", &S::middleCount_begin, kRingCountRange},
        {"middleHeight", &S::middleHeight, kBandHeightRange},
        {"middleAngleMin", &S::middleAngleMin},
        {"middleAngleMax", &S::middleAngleMax},
        {"hardCount", &S::hardCount, kRingCountRange},
        {"hardCount_special", &S::hardCount_special, kRingCountRange},
        {"hardCount_easy", &S::hardCount_easy, kRingCountRange},
        {"hardHeight", &S::hardHeight, kBandHeightRange},
        {"hardAngleMin", &S::hardAngleMin},
        {"hardAngleMax", &S::hardAngleMax},
        {"veryHardCount", &S::veryHardCount, kRingCountRange},
        {"veryHardCount_special", &S::veryHardCount_special, kRingCountRange},
        {"veryHardCount_easy", &S::veryHardCount_easy, kRingCountRange},
        {"veryHardHeight", &S::veryHardHeight, kBandHeightRange},
        {"veryHardAngleMin", &S::veryHardAngleMin},
        {"veryHardAngleMax", &S::veryHardAngleMax},
        {"count", &S::count, kRingCountRange},
        {"chat01", &S::chat01},
        {"chat02", &S::chat02},
        {"chat03", &S::chat03},
    };
    return fields;
}
