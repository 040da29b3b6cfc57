#include "game/data/StageStory.h"

const DataFields<StageStory>& StageStory::Fields() {
    using S = StageStory;
    static const DataFields<StageStory> fields = {
        {"id", &S::id},
        {"name", &S::name},
        {"startCount", &S::startCount},
        {"startCount_special", &S::startCount_special},
        {"startHeight", &S::startHeight},
        {"startAngleMin", &S::startAngleMin},
        {"startAngleMax", &S::startAngleMax},
        {"easyCount", &S::easyCount},
        {"easyCount_special", &S::easyCount_special},
        {"easyHeight", &S::easyHeight},
        {"easyAngleMin", &S::easyAngleMin},
        {"easyAngleMax", &S::easyAngleMax},
        {"middleCount", &S::middleCount},
        {"middleCount_special", &S::middleCount_special},
        {"middleCount_begin", &S::middleCount_begin},
        {"middleHeight", &S::middleHeight},
        {"middleAngleMin", &S::middleAngleMin},
        {"middleAngleMax", &S::middleAngleMax},
        {"hardCount", &S::hardCount},
        {"hardCount_special", &S::hardCount_special},
        {"hardCount_easy", &S::hardCount_easy},
        {"hardHeight", &S::hardHeight},
        {"hardAngleMin", &S::hardAngleMin},
        {"hardAngleMax", &S::hardAngleMax},
        {"veryHardCount", &S::veryHardCount},
        {"veryHardCount_special", &S::veryHardCount_special},
        {"veryHardCount_easy", &S::veryHardCount_easy},
        {"veryHardHeight", &S::veryHardHeight},
        {"veryHardAngleMin", &S::veryHardAngleMin},
        {"veryHardAngleMax", &S::veryHardAngleMax},
        {"count", &S::count},
        {"chat01", &S::chat01},
        {"chat02", &S::chat02},
        {"chat03", &S::chat03},
    };
    return fields;
}
