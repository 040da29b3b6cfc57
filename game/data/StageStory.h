#pragma once
// StageStory: one level of a story table ("StageStory", "StageStory_fbg") or one difficulty segment of the
// "Segment" table: the rings of each difficulty band, the turn between consecutive rings of a band, the
// band heights the background column is sized from, and the success screen's chat lines.
#include <string>
#include <string_view>

#include "game/data/DataField.h"

struct StageStory {
    static constexpr std::string_view TypeName = "StageStory";
    static const DataFields<StageStory>& Fields();

    int id = 0;
    std::string name;
    int startCount = 0;
    int startCount_special = 0;
    float startHeight = 0.0f;
    float startAngleMin = 0.0f;
    float startAngleMax = 0.0f;
    int easyCount = 0;
    int easyCount_special = 0;
    float easyHeight = 0.0f;
    float easyAngleMin = 0.0f;
    float easyAngleMax = 0.0f;
    int middleCount = 0;
    int middleCount_special = 0;
    int middleCount_begin = 0;
    float middleHeight = 0.0f;
    float middleAngleMin = 0.0f;
    float middleAngleMax = 0.0f;
    int hardCount = 0;
    int hardCount_special = 0;
    int hardCount_easy = 0;
    float hardHeight = 0.0f;
    float hardAngleMin = 0.0f;
    float hardAngleMax = 0.0f;
    int veryHardCount = 0;
    int veryHardCount_special = 0;
    int veryHardCount_easy = 0;
    float veryHardHeight = 0.0f;
    float veryHardAngleMin = 0.0f;
    float veryHardAngleMax = 0.0f;
    int count = 0;  // ordinary rings of the level
    std::string chat01;
    std::string chat02;
    std::string chat03;

    // Band sizes including the special and typed rings of the older ring placement.
    int GetStartCount() const { return startCount + startCount_special; }
    int GetEasyCount() const { return easyCount + easyCount_special; }
    int GetMiddleCount() const { return middleCount + middleCount_special + middleCount_begin; }
    int GetHardCount() const { return hardCount + hardCount_special + hardCount_easy; }
    int GetVeryHardCount() const { return veryHardCount + veryHardCount_special + veryHardCount_easy; }
};
