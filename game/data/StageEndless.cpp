#include "game/data/StageEndless.h"

const DataFields<StageEndless>& StageEndless::Fields() {
    using S = StageEndless;
    static const DataFields<StageEndless> fields = {
        {"id", &S::id},
        {"startCount", &S::startCount},
        {"startHeight", &S::startHeight},
        {"startAngleMin", &S::startAngleMin},
        {"startAngleMax", &S::startAngleMax},
        {"easyCount", &S::easyCount},
        {"easyHeight", &S::easyHeight},
        {"easyAngleMin", &S::easyAngleMin},
        {"easyAngleMax", &S::easyAngleMax},
        {"middleCount", &S::middleCount},
        {"middleHeight", &S::middleHeight},
        {"middleAngleMin", &S::middleAngleMin},
        {"middleAngleMax", &S::middleAngleMax},
        {"hardCount", &S::hardCount},
        {"hardHeight", &S::hardHeight},
        {"hardAngleMin", &S::hardAngleMin},
        {"hardAngleMax", &S::hardAngleMax},
        {"veryHardCount", &S::veryHardCount},
        {"veryHardHeight", &S::veryHardHeight},
        {"veryHardAngleMin", &S::veryHardAngleMin},
        {"veryHardAngleMax", &S::veryHardAngleMax},
        {"count", &S::count},
    };
    return fields;
}
