#pragma once
// RateController: decides whether a won level may ask the player to rate the game. Each of three
// milestones (level 6, five hours of play, a score of 30000) offers the prompt once in the life of the
// installation; an answered prompt or a missing network offers none. Play time is counted in steps of 5 s
// of game time and kept in the settings store with the rest of its state.
#include <cstdint>
#include <string>

#include "game/core/Singletons.h"

class RateController : public MSingleton<RateController> {
    ENGINE_COMPONENT(RateController)

    static constexpr const char* Rate_FirstLoadTime = "Rate_FirstLoadTime";
    static constexpr const char* Rate_PlayTime = "Rate_PlayTime";
    static constexpr const char* Rate_ShowTimes = "Rate_ShowTimes";
    static constexpr const char* Rate_IsClickRateBtn = "Rate_IsClickRateBtn";
    static constexpr const char* PP_IsCompletedCondition_1 = "PP_IsCompletedCondition_1";
    static constexpr const char* PP_IsCompletedCondition_2 = "PP_IsCompletedCondition_2";
    static constexpr const char* PP_IsCompletedCondition_3 = "PP_IsCompletedCondition_3";

    static constexpr int MilestoneLevel = 6;
    static constexpr float MilestonePlaySeconds = 18000.0f;
    static constexpr int MilestoneScore = 30000;
    static constexpr float PlayTimeStep = 5.0f;
    static constexpr char sep = ':';

    float playTime = 0.0f;
    bool isMeetPlayTimeCondition = false;
    int showTimes = 0;
    bool isMeetShowTimesCondition = true;
    bool isClickRateBtn = false;
    bool isCompletedCondition_1 = false;
    bool isCompletedCondition_2 = false;
    bool isCompletedCondition_3 = false;

    void Awake() override;
    void OnDestroy() override;

    // True when a prompt should be shown now; a true answer uses up its milestone.
    bool CheckCondition();
    // The player answered a rate prompt (or closed the quit prompt): no prompt ever again.
    void ClickRate();
    // One step of the play-time count.
    void AddPlayTime();

    // A local time as the first-launch text: year:month:day:hour:minute:second, no leading zeros.
    static std::string LocalTimeText(int64_t secondsSinceEpoch);

private:
    bool listening_ = false;
};
