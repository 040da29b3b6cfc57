#pragma once
// GameUI: the in-game HUD, the full screen of a run. It owns the run's score (the first of every five
// pass events scores, more for a streak and times the level in story mode), shows the level, its progress
// bar and the best score, and before the first move the sound, skin and game-type buttons and the drag
// guide. The score lives in a static field, so it survives screen changes and a won level.
#include <string>

#include "engine/core/Ref.h"
#include "engine/sched/Routine.h"
#include "game/core/GameType.h"
#include "game/ui/BaseUI.h"

namespace engine {
class GameObject;
class Label;
class Slider;
class Sprite;
class Button;
class Transform;
}  // namespace engine
class ScoreCon;

class GoalLabel;

class GameUI : public BaseUI {
    ENGINE_COMPONENT(GameUI)

    static constexpr const char* PlayerPrefs_Guide_IsFirstEnterGame = "PlayerPrefs_Guide_IsFirstEnterGame";
    static constexpr float MaxBarValue = 0.99f;
    static constexpr int MaxScoreLabels = 12;  // score labels alive at once in a fast fall
    static constexpr int MaxSmashLabels = 4;
    static constexpr int MaxContinueTimes = 50;

    // The streak sizes the smash texts are written for.
    enum class MotivateTipType {
        Double = 2,
        Triple = 3,
        Wonderful = 4,
        Unbelievable = 5,
        Rampage = 6,
        Unstoppable = 7,
        Stunned = 8,
        GodLike = 9,
        HolyShit = 10
    };

    inline static int currScore = 0;
    inline static bool isPressGameUIBtn = false;
    static int CurrScore() { return currScore; }
    static bool IsPressGameUIBtn() { return isPressGameUIBtn; }

    // Scene references.
    engine::Ref<engine::Label> level;
    engine::Ref<engine::Label> testTypeAorB;
    engine::Ref<engine::GameObject> levelDataObj;
    engine::Ref<engine::Slider> precessUISlider;
    engine::Ref<engine::Label> currLevelLabel;
    engine::Ref<engine::Label> nextLevelLabel;
    engine::Ref<engine::GameObject> bestScoreTittle;
    engine::Ref<engine::GameObject> currScoreTittle;
    engine::Ref<engine::GameObject> soundHoldBtn;
    engine::Ref<engine::Button> soundBtn;
    engine::Ref<engine::GameObject> ballBtn;
    engine::Ref<engine::Transform> topUITrans;
    engine::Ref<engine::GameObject> changeTypeBtn;
    engine::Ref<engine::Label> changeTypeCaption;  // names the game type a press switches to
    engine::Ref<ScoreCon> scoreCon;
    engine::Ref<engine::GameObject> slideGuide;

    // Run state.
    int scoreBeforeDead = 0;
    bool isDisplaySliderGuide = false;
    bool isShowNewBestTip = false;
    int bestScore = 0;
    bool isShowBestEffect = false;
    int continueTimesBeforeDead = 0;
    int index = 0;
    int ballID = 1;

    // The score carries over into the next Init (a won level).
    void IsPassUI(bool value) { isPassUI = value; }
    // Sets the run's score; the label follows once the best-score heading is gone.
    void SetCurrScore(int value);

    void Init() override;
    void Hide() override;
    void Freeze() override;
    void UnFreeze() override;
    void ReviveInit();
    void OnDestroy() override;

    void SetInitUI(bool isActive);
    void SetLevelUI();
    void UpdateProcess();
    void UpdateTestLabel(int count);

    // Message handlers.
    void Pass(int continuousCount);
    void PassPlatform_Shock(int continuousCount, bool ignored);
    void Fail();
    void ShowContinueTip(int continuousCount);
    void ShowMotivateTip(int count);
    void ChangeMusic(std::string name);
    void TurnCylinder();

    // Controls.
    void ClickChangeType();
    void ClickBallBtn();
    void ClickSoundOnOffBtn();
    void ClickGameUIBtn() { isPressGameUIBtn = true; }
    void ReleaseGameUIBtn() { isPressGameUIBtn = false; }
    void SoundHoldBtn();
    void ChangeBall();

    // The score of one scoring pass event.
    static int RingScore(int continuousCount, GameType type, int level);
    // Pass events of one ring: the ring and its trigger rings.
    static int PassEventsPerRing(GameType type);

    // The sound button's icon as the sound is now on or off.
    void RefreshSoundIcon();

private:
    void SuccessRestartInit();
    // Scores the event when it is the first of its ring; the floating "+N" shows it.
    void ScorePass(int continuousCount);
    void ShowBestOfGameType();
    void ShowChangeTypeCaption();
    void Subscribe(bool on);
    std::string TestLine(int count) const;

    bool isPassUI = false;
    bool subscribed_ = false;
    bool turnSubscribed_ = false;
    engine::RoutineHandle barRoutine_;
    // The "+N" on screen: a ring's label takes the place of the one before, so that a streak's labels
    // never pile up on each other.
    engine::Ref<GoalLabel> lastGoal_;
};
