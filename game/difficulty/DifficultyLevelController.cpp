/*
 * Turns the game's start, continue, fail and success messages into moves between difficulty
 * segments. Fail counts deaths and may step the segment down; Success judges the bounces and the
 * continue flag and may step it up. Both look up the rule row of the current segment, so each move
 * also changes the limits that the next result is judged by. LoadState must run before the
 * handlers, since they build on the restored counters, and each handler saves what it changes
 * straight away.
 */
#include "game/difficulty/DifficultyLevelController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/core/ABTest.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/core/Prefs.h"
#include "game/data/DataManager.h"
#include "game/services/FlurryManager.h"

using Segment = FlurryManager::Event_Segment;

// The floor of 1 keeps the range valid for the clamp in LoadState, which needs its lower bound not
// above the upper one, even when the table is empty.
int DifficultyLevelController::MaxLevel() {
    return std::max(1, DataManager::GetSegmentConditionDic().Count());
}

void DifficultyLevelController::Awake() {
    MSingleton::Awake();
    if (!ABTest::IsUseDifficultyLevelLogic()) return;
    LoadState();
    Messenger::AddListener(ConstantVar::Messenger_GameFail, this, &DifficultyLevelController::Fail);
    Messenger::AddListener(ConstantVar::Messenger_GameSuccess, this, &DifficultyLevelController::Success);
    Messenger::AddListener(ConstantVar::Messenger_StartGame, this, &DifficultyLevelController::StartGame);
    Messenger::AddListener(ConstantVar::Messenger_Revive, this, &DifficultyLevelController::Revive);
    // Set only once all four listeners are in place, so OnDestroy removes nothing when Awake
    // returned early.
    listening_ = true;
}

void DifficultyLevelController::OnDestroy() {
    if (!listening_) return;
    Messenger::RemoveListener(ConstantVar::Messenger_GameFail, this, &DifficultyLevelController::Fail);
    Messenger::RemoveListener(ConstantVar::Messenger_GameSuccess, this, &DifficultyLevelController::Success);
    Messenger::RemoveListener(ConstantVar::Messenger_StartGame, this, &DifficultyLevelController::StartGame);
    Messenger::RemoveListener(ConstantVar::Messenger_Revive, this, &DifficultyLevelController::Revive);
    listening_ = false;
}

void DifficultyLevelController::LoadState() {
    // A stored segment outside the rule table (a damaged store, or a table that shrank) would leave the
    // tower without a row; it is brought back into range.
    const int stored = Prefs::GetInt(PlayerPrefs_DifficultyLevel_CurrDifficulyLevel, DefaultLevel);
    // With 8 rows a stored 12 becomes 8 and a stored 0 becomes 1. DefaultLevel passes through here
    // too, so a 3-row table starts a new player at 3. The corrected value is not written back
    // here; the next move saves it.
    currLevel = std::clamp(stored, 1, MaxLevel());
    if (currLevel != stored) {
        engine::Log::Warning("DifficultyLevelController: stored segment " + std::to_string(stored) +
                             " is outside 1.." + std::to_string(MaxLevel()) + ", using " +
                             std::to_string(currLevel));
    }
    touchCount = 0;
    deadCount = Prefs::GetInt(PlayerPrefs_DifficultyLevel_DeadCount, 0);
    continuePassLevelCount = Prefs::GetInt(PlayerPrefs_DifficultyLevel_ContinuePassLevelCount, 0);
    continueDegradeCount = Prefs::GetInt(PlayerPrefs_DifficultyLevel_ContinueDegradeCount, 0);
    isRevive = Prefs::GetInt(PlayerPrefs_DifficultyLevel_IsRevive, 0) == 1;
}

void DifficultyLevelController::ResetDeadPara() {
    deadCount = 0;
    Prefs::SetInt(PlayerPrefs_DifficultyLevel_DeadCount, deadCount);
}

void DifficultyLevelController::StartGame() {
    touchCount = 0;
}

// Saved at once, so a relaunch before the win does not lose the flag. Fail and StartGame leave it
// set; Success clears it.
void DifficultyLevelController::Revive() {
    isRevive = true;
    Prefs::SetInt(PlayerPrefs_DifficultyLevel_IsRevive, 1);
}

// Picks the limit by the moves down since the last move up: the first uses down_dead1, the second
// down_dead2, later ones down_dead3.
int DifficultyLevelController::DeadThreshold(const Segment_Condition& rule) const {
    if (continueDegradeCount == 0) return rule.down_dead1;
    if (continueDegradeCount == 1) return rule.down_dead2;
    return rule.down_dead3;
}

void DifficultyLevelController::Fail() {
    FlurryManager::RecordFlurry(Segment::Segment_Fail, currLevel);
    // Counted and saved before the rule is looked up, so a death that moves nothing still adds to
    // the next check.
    deadCount += 1;
    Prefs::SetInt(PlayerPrefs_DifficultyLevel_DeadCount, deadCount);
    const Segment_Condition* rule = DataManager::GetSegmentConditionByID(currLevel);
    if (!rule) return;  // no rule for this segment: nothing can move it
    if (deadCount < DeadThreshold(*rule) || continueDegradeCount > MaxDegradeInRow) return;
    MoveDown();
}

void DifficultyLevelController::MoveDown() {
    // Recorded before currLevel changes, so the event carries the segment being left.
    FlurryManager::RecordFlurry(Segment::Setment_Down, currLevel);
    // At segment 1 the level stays put, but the counters below still change.
    currLevel = std::max(currLevel - 1, 1);
    continuePassLevelCount = std::max(continuePassLevelCount - 1, 0);
    deadCount = 0;
    continueDegradeCount += 1;
    Prefs::SetInt(PlayerPrefs_DifficultyLevel_CurrDifficulyLevel, currLevel);
    Prefs::SetInt(PlayerPrefs_DifficultyLevel_ContinuePassLevelCount, continuePassLevelCount);
    Prefs::SetInt(PlayerPrefs_DifficultyLevel_DeadCount, deadCount);
    Prefs::SetInt(PlayerPrefs_DifficultyLevel_ContinueDegradeCount, continueDegradeCount);
}

// At the top segment the level stays, yet the run of moves down is still cleared. The zeroed
// continuePassLevelCount is not saved here: Success, the caller, writes it afterwards.
void DifficultyLevelController::MoveUp() {
    FlurryManager::RecordFlurry(Segment::Segment_Up, currLevel);
    continuePassLevelCount = 0;
    currLevel = std::min(currLevel + 1, MaxLevel());
    continueDegradeCount = 0;
    Prefs::SetInt(PlayerPrefs_DifficultyLevel_CurrDifficulyLevel, currLevel);
    Prefs::SetInt(PlayerPrefs_DifficultyLevel_ContinueDegradeCount, continueDegradeCount);
}

void DifficultyLevelController::Success() {
    if (touchCount <= MaxRecordedTouches) {
        FlurryManager::RecordFlurry(Segment::Segment_Win, currLevel);
        for (int i = 0; i < touchCount; ++i)
            FlurryManager::RecordFlurry(Segment::SegmentBlackTouch, currLevel);
    }
    // Must come before MoveUp, whose reset to 0 would otherwise end up as 1.
    continuePassLevelCount += 1;
    const Segment_Condition* rule = DataManager::GetSegmentConditionByID(currLevel);
    // A win helped by a continue never moves up, however clean.
    if (rule && touchCount <= rule->up_touch && !isRevive) MoveUp();
    // Cleared only after the check above has read it, so one continue holds back one win.
    if (isRevive) {
        isRevive = false;
        Prefs::SetInt(PlayerPrefs_DifficultyLevel_IsRevive, 0);
    }
    Prefs::SetInt(PlayerPrefs_DifficultyLevel_ContinuePassLevelCount, continuePassLevelCount);
    touchCount = 0;
    // A win clears the deaths but not continueDegradeCount, which only a move up resets.
    ResetDeadPara();
}
