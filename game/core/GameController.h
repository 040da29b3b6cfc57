#pragma once
// GameController: starts the first run when the scene starts and keeps the run state (in play or not, the
// game type, the once-per-run continue, first-launch and first-death flags, the device tier) in step with
// the run messages. The state is static: one run state per process.
#include "engine/core/Behaviour.h"
#include "game/core/GameType.h"

class GameController : public engine::Behaviour {
    ENGINE_COMPONENT(GameController)

    static constexpr const char* GameController_FirstEnterGame = "GameController_FirstEnterGame";
    static constexpr const char* GameController_FirstDead = "GameController_FirstDead";

    inline static bool isGreenBg = true;
    inline static bool isGameActive = false;
    inline static GameType currGameType = GameType::Story;
    inline static bool IsFirstEnterGame = false;
    inline static bool isHasSurvive = false;
    inline static int surviveLevel = 0;
    inline static bool isPauseUI = false;
    inline static int continueTimesAGame = 0;
    inline static bool isFirstDead = true;
    inline static int phonelevel = 1;

    static bool IsGameActive() { return isGameActive; }
    static GameType CurrGameType() { return currGameType; }
    static int GetPhoneLevel() { return phonelevel; }
    static bool GetIsHasSurvive();
    static bool GetIsFirstDead() { return isFirstDead; }
    static void SetFirstDead();
    // Device tier from system and graphics memory in megabytes: 1 good, 2 middle, 3 low.
    static int ComputePhoneLevel(int systemMemoryMB, int graphicsMemoryMB);
    // Puts the static run state back to its launch values; a new process starts this way.
    static void ResetStaticState();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartGame();
    void HideFakeLoading();
    void InitGameType();

    // Message handlers.
    void StartMessenger();
    void SurviveMessegner();
    void SetInactive();
    void Success();
    void ChangeGameType(GameType type);
};
