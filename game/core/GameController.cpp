/*
 * Turns run messages into the static run state and starts the first run. Awake registers the
 * handlers and loads the stored state, then Start settles the resource paths and broadcasts the
 * start message, which comes back to this object's own handler. From then on the messages switch
 * play on and off, and a success also moves the stored level forward. OnDestroy takes out the same
 * handlers that Awake put in.
 */
#include "game/core/GameController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/SystemInfo.h"
#include "game/core/ABTest.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/core/Prefs.h"
#include "game/data/BallSkin.h"
#include "game/services/FlurryManager.h"
#include "game/services/Platform.h"
#include "game/tower/TowerTheme.h"

// A revive counts only for the level it happened on. After one on level 5 this returns true until
// the stored level becomes 6; the first call after that also clears the flag, so the getter
// changes state.
bool GameController::GetIsHasSurvive() {
    if (isHasSurvive && surviveLevel == PlayerPrefsManger::CURRLEVEL()) return true;
    isHasSurvive = false;
    return false;
}

// Stores 1 once and then does nothing, so repeated deaths cost no further write. Awake reads a
// missing key as 0, which means no death yet.
void GameController::SetFirstDead() {
    if (!isFirstDead) return;
    isFirstDead = false;
    Prefs::SetInt(GameController_FirstDead, 1);
}

// Checks the low tier first. 3000 and 512 give 1; 2048 and 200 give 2, as 200 is not above 250;
// 850 and 200 give 3, because their sum of 1050 is below 1100.
int GameController::ComputePhoneLevel(int s, int g) {
    if (s <= 800 || g < 176 || s + g < 1100) return 3;
    if (s > 1000 && g > 250) return 1;
    return 2;
}

// Touches memory only. The stored game type and first-death flag survive and are read again by the
// next Awake.
void GameController::ResetStaticState() {
    isGreenBg = true;
    isGameActive = false;
    currGameType = GameType::Story;
    IsFirstEnterGame = false;
    isHasSurvive = false;
    surviveLevel = 0;
    isPauseUI = false;
    continueTimesAGame = 0;
    isFirstDead = true;
    phonelevel = 1;
}

// Registration has to come before Start, whose broadcast relies on StartMessenger being in place.
void GameController::Awake() {
    Messenger::AddListener(ConstantVar::Messenger_StartGame, this, &GameController::StartMessenger);
    Messenger::AddListener(ConstantVar::Messenger_Revive, this, &GameController::SurviveMessegner);
    Messenger::AddListener(ConstantVar::Messenger_GameFail, this, &GameController::SetInactive);
    Messenger::AddListener(ConstantVar::Messenger_GameSuccess, this, &GameController::Success);
    Messenger::AddListener(ConstantVar::Messenger_ChangeGameType, this, &GameController::ChangeGameType);
    InitGameType();
    IsFirstEnterGame = false;
    isFirstDead = Prefs::GetInt(GameController_FirstDead, 0) == 0;
    const engine::SystemInfo* info = scene().services().systemInfo;
    // Without a system info service the tier is worked out from a default-constructed SystemInfo,
    // so phonelevel is still set to 1, 2 or 3.
    engine::SystemInfo fallback;
    if (!info) info = &fallback;
    phonelevel = ComputePhoneLevel(info->SystemMemoryMB(), info->GraphicsMemoryMB());
}

void GameController::OnDestroy() {
    Messenger::RemoveListener(ConstantVar::Messenger_StartGame, this, &GameController::StartMessenger);
    Messenger::RemoveListener(ConstantVar::Messenger_Revive, this, &GameController::SurviveMessegner);
    Messenger::RemoveListener(ConstantVar::Messenger_GameFail, this, &GameController::SetInactive);
    Messenger::RemoveListener(ConstantVar::Messenger_GameSuccess, this, &GameController::Success);
    Messenger::RemoveListener(ConstantVar::Messenger_ChangeGameType, this, &GameController::ChangeGameType);
}

// The paths are written before StartGame because its broadcast runs the listeners at once, and
// those that build from the paths must find the final values.
void GameController::Start() {
    engine::Log::Info("Platform.GetAPILevel = " + std::to_string(Platform::GetAPILevel()));
    Platform::CancelAllNotificationAlarm();
    // Only the piano look's root is replaced: another theme's towers are built of its own pieces.
    if (ABTest::IsUseNewPlatformPath() && ThemeUsesSharedPieceSets())
        ConstantVar::ResourcePath_Platform = "Platforms/_17Platform_Piano_new_new/";
    if (phonelevel != 1) {
        ConstantVar::ResourcePath_New_Platform = "Platforms/Platform_AsQV_Neon_190202 busui/";
        ConstantVar::ResourcePath_TriggerPlatform = "Platforms/TempPlatforms/triggerplatform1";
    }
    StartGame();
    Invoke("HideFakeLoading", 0.1f, &GameController::HideFakeLoading);
    // The presence of the key marks an earlier launch, so this block runs once per settings store.
    if (!Prefs::HasKey(GameController_FirstEnterGame)) {
        IsFirstEnterGame = true;
        Prefs::SetInt(GameController_FirstEnterGame, 1);
        FlurryManager::RecordFlurry(FlurryManager::Event_Num::login_successful, "times");
        static constexpr FlurryManager::Event_PhoneQuality quality[] = {
            FlurryManager::Event_PhoneQuality::GoodPhone, FlurryManager::Event_PhoneQuality::MiddlePhone,
            FlurryManager::Event_PhoneQuality::BadPhone};
        // Tiers 1 to 3 map to indices 0 to 2; a new tier needs an entry in the array.
        FlurryManager::RecordFlurry(quality[phonelevel - 1]);
    }
}

// The listeners have all returned when Broadcast does, so the flag set afterwards holds whatever
// they did to it.
void GameController::StartGame() {
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);
    isGameActive = true;
    // The wind bed of the background sound starts with the sound controller.
}

void GameController::HideFakeLoading() {
    Platform::HideFakeLoading();
}

void GameController::InitGameType() {
    currGameType = PlayerPrefsManger::GetGameType();
}

void GameController::StartMessenger() {
    isGameActive = true;
    isHasSurvive = false;
}

void GameController::SurviveMessegner() {
    isGameActive = true;
    isHasSurvive = true;
    surviveLevel = PlayerPrefsManger::CURRLEVEL();
}

void GameController::SetInactive() {
    isGameActive = false;
}

// The level is read once, before PassLevel raises it. On level 5 the skin check and the statistics
// report 5 and the store then holds 6; passing first would make the skin check count a level not
// yet played.
void GameController::Success() {
    SetInactive();
    const int level = PlayerPrefsManger::CURRLEVEL();
    Messenger::Broadcast(ConstantVar::Messenger_CheckBallSkin, BallSkin::Enum_Condition::PassLevel, level);
    if (level < 100) {
        FlurryManager::RecordFlurry(FlurryManager::Event_Level::Level_Win, std::to_string(level));
        if (IsFirstEnterGame)
            FlurryManager::RecordFlurry(FlurryManager::Event_Level::Level_FirstWin, std::to_string(level));
    }
    PlayerPrefsManger::PassLevel();
}

// Changes the value in memory and the stored one together, so the next launch resumes in the same
// mode.
void GameController::ChangeGameType(GameType type) {
    currGameType = type;
    PlayerPrefsManger::SetGameType(type);
}
