/*
 * Tracks three milestones and answers, through CheckCondition, whether to prompt for a rating.
 * Awake restores the saved progress and starts the play-time timer and the listener for an
 * answered prompt only where they are still needed. Changes are written to the prefs as they
 * happen, so progress carries over to the next launch.
 */
#include "game/services/RateController.h"

#include <ctime>

#include "engine/core/Scene.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/core/Prefs.h"
#include "game/services/Platform.h"
#include "game/ui/UIManager.h"

std::string RateController::LocalTimeText(int64_t secondsSinceEpoch) {
    const auto now = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0. Noon on 5 March 2019 local time becomes
    // "2019:3:5:12:0:0".
    const int parts[] = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour,        local.tm_min,     local.tm_sec};
    std::string text;
    for (int part : parts) {
        if (!text.empty()) text += sep;
        text += std::to_string(part);
    }
    return text;
}

void RateController::Awake() {
    MSingleton<RateController>::Awake();
    // Written only when the key is absent, so later launches keep the first time.
    if (!Prefs::HasKey(Rate_FirstLoadTime)) {
        const auto& clock = scene().services().wallClock;
        Prefs::SetString(Rate_FirstLoadTime, LocalTimeText(clock ? clock() : std::time(nullptr)));
    }

    playTime = Prefs::GetFloat(Rate_PlayTime, 0.0f);
    isMeetPlayTimeCondition = playTime >= MilestonePlaySeconds;
    if (!isMeetPlayTimeCondition)
        InvokeRepeating("AddPlayTime", PlayTimeStep, PlayTimeStep, &RateController::AddPlayTime);

    showTimes = Prefs::GetInt(Rate_ShowTimes, 0);
    if (showTimes > 2) isMeetShowTimesCondition = false;

    isClickRateBtn = Prefs::GetInt(Rate_IsClickRateBtn, 0) == 1;
    // Once prompts are ruled out, by an answer or by more than 2 showings, counting play time
    // serves no purpose and the timer started above is cancelled.
    if (!isClickRateBtn && isMeetShowTimesCondition) {
        Messenger::AddListener(ConstantVar::Messenger_ClickRateBtn, this, &RateController::ClickRate);
        listening_ = true;
    } else {
        CancelInvoke("AddPlayTime");
    }

    isCompletedCondition_1 = Prefs::GetInt(PP_IsCompletedCondition_1, 0) == 1;
    isCompletedCondition_2 = Prefs::GetInt(PP_IsCompletedCondition_2, 0) == 1;
    isCompletedCondition_3 = Prefs::GetInt(PP_IsCompletedCondition_3, 0) == 1;
}

void RateController::OnDestroy() {
    // Without this the Messenger would still hold a listener for a destroyed object.
    if (listening_)
        Messenger::RemoveListener(ConstantVar::Messenger_ClickRateBtn, this, &RateController::ClickRate);
    listening_ = false;
}

void RateController::AddPlayTime() {
    if (isMeetPlayTimeCondition) return;
    playTime += PlayTimeStep;
    // Saved at each step, so quitting loses less than one step. From 17995 the next step reaches
    // 18000 and stops the timer.
    Prefs::SetFloat(Rate_PlayTime, playTime);
    if (playTime >= MilestonePlaySeconds) {
        isMeetPlayTimeCondition = true;
        CancelInvoke("AddPlayTime");
    }
}

void RateController::ClickRate() {
    isClickRateBtn = true;
    CancelInvoke("AddPlayTime");
    Prefs::SetInt(Rate_IsClickRateBtn, 1);
    Messenger::RemoveListener(ConstantVar::Messenger_ClickRateBtn, this, &RateController::ClickRate);
    // Tells OnDestroy that the listener is already gone.
    listening_ = false;
}

bool RateController::CheckCondition() {
    // These refusals come before the milestones, so being offline uses none up and a later call
    // can still offer them.
    if (!Platform::CheckNetworkAccess() || isClickRateBtn || !isMeetShowTimesCondition) return false;
    // Each call uses up at most one milestone. A player at level 6 with 30000 points gets true for
    // the level first and for the score on a later call.
    if (!isCompletedCondition_1 && PlayerPrefsManger::CURRLEVEL() >= MilestoneLevel) {
        isCompletedCondition_1 = true;
        Prefs::SetInt(PP_IsCompletedCondition_1, 1);
        return true;
    }
    if (!isCompletedCondition_2 && isMeetPlayTimeCondition) {
        isCompletedCondition_2 = true;
        Prefs::SetInt(PP_IsCompletedCondition_2, 1);
        return true;
    }
    const bool scoreReached =
        UIManager::GetCurrScore() >= MilestoneScore || PlayerPrefsManger::BESTSCORE_STORY() >= MilestoneScore;
    if (!isCompletedCondition_3 && scoreReached) {
        isCompletedCondition_3 = true;
        Prefs::SetInt(PP_IsCompletedCondition_3, 1);
        return true;
    }
    return false;
}
