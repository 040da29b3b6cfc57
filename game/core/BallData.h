#pragma once
// BallData: one skin's unlock progress as stored in the settings. DateTimeData: a calendar day.
#include <nlohmann/json.hpp>

struct BallData {
    int process = 0;
    bool isCompleted = false;
    friend bool operator==(const BallData&, const BallData&) = default;
};

inline void to_json(nlohmann::json& j, const BallData& d) {
    j = nlohmann::json{{"process", d.process}, {"isCompleted", d.isCompleted}};
}

struct DateTimeData {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const DateTimeData&, const DateTimeData&) = default;
};
