#pragma once
// DifficultyLevelController: the player's difficulty segment, which builds the story tower in A/B group B.
// A clean win (few bounces, no continue) moves the player up a segment; repeated deaths move them down, by
// the rules of the "Segment_Condition" table. Every counter but the bounce count persists across launches.
// In group A the controller stays idle and the segment stays 1.
#include <string>

#include "game/core/Singletons.h"

struct Segment_Condition;

class DifficultyLevelController : public MSingleton<DifficultyLevelController> {
    ENGINE_COMPONENT(DifficultyLevelController)

    // Persisted keys.
    std::string PlayerPrefs_DifficultyLevel_CurrDifficulyLevel =
        "PlayerPrefs_DifficultyLevel_CurrDifficulyLevel";
    std::string PlayerPrefs_DifficultyLevel_DeadCount = "PlayerPrefs_DifficultyLevel_DeadCount";
    std::string PlayerPrefs_DifficultyLevel_ContinuePassLevelCount =
        "PlayerPrefs_DifficultyLevel_ContinuePassLevelCount";
    std::string PlayerPrefs_DifficultyLevel_ContinueDegradeCount =
        "PlayerPrefs_DifficultyLevel_ContinueDegradeCount";
    std::string PlayerPrefs_DifficultyLevel_IsRevive = "PlayerPrefs_DifficultyLevel_IsRevive";

    static constexpr int DefaultLevel = 5;
    // Wins with this many bounces or more send no segment analytics.
    static constexpr int MaxRecordedTouches = 299;
    // Moves down in a row after which deaths no longer move the player down.
    static constexpr int MaxDegradeInRow = 3;

    int currLevel = 1;
    int touchCount = 0;  // bounces on safe pieces in the current level; the ball counts them
    int deadCount = 0;
    int continuePassLevelCount = 0;
    int continueDegradeCount = 0;
    bool isRevive = false;

    int CurrDifficultyLevel() const { return currLevel; }
    int CurrDeadCount() const { return deadCount; }
    int CurrContinueDegradeCount() const { return continueDegradeCount; }

    void TouchSafePlatform() { touchCount += 1; }
    void ResetDeadPara();

    void Awake() override;
    void OnDestroy() override;

    // Message handlers (group B only).
    void StartGame();
    void Revive();
    void Fail();
    void Success();

    // The highest segment: the number of rule rows (at least 1).
    static int MaxLevel();

private:
    void LoadState();
    void MoveDown();
    void MoveUp();
    int DeadThreshold(const Segment_Condition& rule) const;
    bool listening_ = false;
};
