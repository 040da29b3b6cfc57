#pragma once
// StageEndless: one stretch of the endless tower ("StageEndless" table): how its rings are spread over the
// difficulty bands, the vertical gap above a ring of each band and the turn ranges.
#include <string_view>

#include "game/data/DataField.h"

struct StageEndless {
    static constexpr std::string_view TypeName = "StageEndless";
    static const DataFields<StageEndless>& Fields();

    int id = 0;
    int startCount = 0;
    float startHeight = 0.0f;
    float startAngleMin = 0.0f;
    float startAngleMax = 0.0f;
    int easyCount = 0;
    float easyHeight = 0.0f;
    float easyAngleMin = 0.0f;
    float easyAngleMax = 0.0f;
    int middleCount = 0;
    float middleHeight = 0.0f;
    float middleAngleMin = 0.0f;
    float middleAngleMax = 0.0f;
    int hardCount = 0;
    float hardHeight = 0.0f;
    float hardAngleMin = 0.0f;
    float hardAngleMax = 0.0f;
    int veryHardCount = 0;
    float veryHardHeight = 0.0f;
    float veryHardAngleMin = 0.0f;
    float veryHardAngleMax = 0.0f;
    int count = 0;  // rings of the stretch
};
