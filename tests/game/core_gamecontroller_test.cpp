/*
 * Launches a scene holding the game controller with a chosen amount of device memory and stored
 * data, then checks the run state, resource paths, analytics events and saved values that result.
 * Launch work happens in the scene's first frame, so the store must be prepared before the scene
 * is built, and analytics must be observed from before it to catch launch events. Run state is
 * then driven by broadcast messages. Relaunch keeps the store, which lets tests tell what is saved
 * from what lasts only one launch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/io/SystemInfo.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/data/BallSkin.h"
#include "spine_fixture.h"

namespace {

struct Analytics {
    std::vector<std::string> events;  // "title/name/value"
    explicit Analytics() {
        // The observer captures `this`, so the object must stay where it was built, and the
        // destructor has to unhook it.
        Platform::SetAnalyticsObserver([this](std::string_view t, std::string_view n, std::string_view v) {
            events.push_back(std::string(t) + "/" + std::string(n) + "/" + std::string(v));
        });
    }
    ~Analytics() { Platform::SetAnalyticsObserver(nullptr); }
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
};

// A scene holding the game controller, run for one frame so it has started.
struct ControllerScene {
    // Declared before the scene, so it is destroyed after the scene that holds a pointer to it.
    engine::SystemInfo info;
    engine::Scene scene;
    GameController* controller;
    // The default sizes give tier 1. They are set before the controller is added, so its start
    // already sees them.
    explicit ControllerScene(int memoryMB = 4096, int graphicsMB = 2048) {
        info.SetSystemMemoryMB(memoryMB);
        info.SetGraphicsMemoryMB(graphicsMB);
        scene.services().systemInfo = &info;
        controller = scene.CreateGameObject("GameController")->AddComponent<GameController>();
        scene.RunFrame(1.0f / 60);
    }
};

TEST(GameController, DeviceTierFromMemorySizes) {
    // Neighbouring rows pin the limits: with 1001 MB of system memory, 250 MB of graphics memory
    // gives tier 2 and 251 gives tier 1. Plenty of one does not make up for the other, as 2000
    // with 175 is still tier 3.
    struct Case {
        int s, g, tier;
    } cases[] = {{800, 400, 3},  {801, 176, 3}, {1000, 400, 2}, {1001, 251, 1}, {1001, 250, 2},
                 {2000, 175, 3}, {900, 199, 3}, {900, 200, 2},  {4096, 2048, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(GameController::ComputePhoneLevel(c.s, c.g), c.tier) << c.s << " " << c.g;
    }
}

TEST(GameController, FirstLaunchSendsItsEventsOnceAndMarksTheStore) {
    SpineLaunch launch;
    Analytics analytics;
    {
        ControllerScene s;
        EXPECT_TRUE(GameController::IsFirstEnterGame);
        EXPECT_TRUE(GameController::IsGameActive());
        EXPECT_EQ(launch.store.GetInt("GameController_FirstEnterGame"), 1);
        EXPECT_EQ(ConstantVar::ResourcePath_Platform, "Platforms/_17Platform_Piano_new_new/");
    }
    EXPECT_EQ(analytics.Count("Num/login_successful/times"), 1);
    EXPECT_EQ(analytics.Count("PhoneQuality/GoodPhone/times"), 1);
    launch.Relaunch();
    {
        ControllerScene s;
        EXPECT_FALSE(GameController::IsFirstEnterGame);
    }
    // The observer has lived through both launches, so a count still at 1 means the second launch
    // did not send the event again.
    EXPECT_EQ(analytics.Count("Num/login_successful/times"), 1);
}

TEST(GameController, LowTierSwitchesToTheCheapPieces) {
    SpineLaunch launch;
    Analytics analytics;
    ControllerScene s(700, 100);
    EXPECT_EQ(GameController::GetPhoneLevel(), 3);
    EXPECT_EQ(ConstantVar::ResourcePath_New_Platform, "Platforms/Platform_AsQV_Neon_190202 busui/");
    EXPECT_EQ(ConstantVar::ResourcePath_TriggerPlatform, "Platforms/TempPlatforms/triggerplatform1");
    EXPECT_EQ(analytics.Count("PhoneQuality/BadPhone/times"), 1);
    // The paths are process-wide, so they are put back by hand. Otherwise later tests would start
    // with the cheap pieces.
    ConstantVar::ResourcePath_New_Platform = "Platforms/Platform_AsQV_Neon_190202/";
    ConstantVar::ResourcePath_TriggerPlatform = "Platforms/TempPlatforms/triggerplatform";
}

// GetIsHasSurvive answers whether the continue is already spent, so false after a death means one
// can still be offered.
TEST(GameController, ContinueIsOncePerRunAndRestartClearsIt) {
    SpineLaunch launch;
    ControllerScene s;
    EXPECT_FALSE(GameController::GetIsHasSurvive());
    Messenger::Broadcast(ConstantVar::Messenger_GameFail);
    EXPECT_FALSE(GameController::IsGameActive());
    Messenger::Broadcast(ConstantVar::Messenger_Revive);
    EXPECT_TRUE(GameController::IsGameActive());
    Messenger::Broadcast(ConstantVar::Messenger_GameFail);
    EXPECT_TRUE(GameController::GetIsHasSurvive()) << "a second death in the same level offers no continue";
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);  // restart of the same level
    Messenger::Broadcast(ConstantVar::Messenger_GameFail);
    EXPECT_FALSE(GameController::GetIsHasSurvive());
}

TEST(GameController, ContinueFromAnEarlierLevelDoesNotCount) {
    SpineLaunch launch;
    ControllerScene s;
    Messenger::Broadcast(ConstantVar::Messenger_Revive);  // continued at level 1
    PlayerPrefsManger::PassLevel();                       // now level 2 without a new run start
    // A continue counts only for the level it was used in. It was spent at level 1 and the player
    // is now at level 2, so no run start is needed to get a new one.
    EXPECT_FALSE(GameController::GetIsHasSurvive());
    EXPECT_FALSE(GameController::isHasSurvive) << "the stale flag is cleared";
}

struct SkinCheck {
    std::vector<std::pair<int, int>> seen;
    // Stores the condition as an int so that a whole list can be compared with plain pairs.
    void On(BallSkin::Enum_Condition c, int n) { seen.emplace_back(static_cast<int>(c), n); }
};

// The rows sit on the edges of the event groups: 50 closes one and 51 opens the next. A win during
// a first launch adds a second event, and level 100 sends none at all.
TEST(GameController, WinReportsTheLevelJustWonAndAdvances) {
    struct Case {
        int level;
        bool firstLaunch;
        std::vector<std::string> events;
    } cases[] = {
        {50, false, {"Level(1-50)/Level_Win/50"}},
        {51, false, {"Level(51-100)/Level_Win/51"}},
        {99, true, {"Level(51-100)/Level_Win/99", "Level(51-100)/Level_FirstWin/99"}},
        {100, true, {}},
    };
    for (const Case& c : cases) {
        SpineLaunch launch;
        // Planting the mark before the scene starts makes this count as a later launch.
        if (!c.firstLaunch) launch.store.SetInt("GameController_FirstEnterGame", 1);
        launch.store.SetInt("PlayerPrefs_CurrLevel", c.level);
        ControllerScene s;
        // Created after the launch frame, so launch events stay out and the list can be compared
        // exactly.
        Analytics analytics;
        SkinCheck check;
        Messenger::AddListener(ConstantVar::Messenger_CheckBallSkin, &check, &SkinCheck::On);
        Messenger::Broadcast(ConstantVar::Messenger_GameSuccess);
        Messenger::RemoveListener(ConstantVar::Messenger_CheckBallSkin, &check, &SkinCheck::On);
        EXPECT_FALSE(GameController::IsGameActive());
        // The skin check gets the level just won, for example 50, although the stored level is 51
        // once the broadcast returns.
        EXPECT_EQ(check.seen, (std::vector<std::pair<int, int>>{{1, c.level}})) << c.level;
        EXPECT_EQ(analytics.events, c.events) << c.level;
        EXPECT_EQ(PlayerPrefsManger::CURRLEVEL(), c.level + 1);
    }
}

// The flag is set in one launch and read in the next, which proves that it is taken from the
// store.
TEST(GameController, FirstDeathFlagIsPersistedOnce) {
    SpineLaunch launch;
    {
        ControllerScene s;
        EXPECT_TRUE(GameController::GetIsFirstDead());
        GameController::SetFirstDead();
        EXPECT_FALSE(GameController::GetIsFirstDead());
        EXPECT_EQ(launch.store.GetInt("GameController_FirstDead"), 1);
    }
    launch.Relaunch();
    ControllerScene again;
    EXPECT_FALSE(GameController::GetIsFirstDead());
}

TEST(GameController, ChangeGameTypeStoresButALaunchStartsInStory) {
    SpineLaunch launch;
    {
        ControllerScene s;
        Messenger::Broadcast(ConstantVar::Messenger_ChangeGameType, GameType::Endless);
        // The type changes within the broadcast, with no frame in between.
        EXPECT_EQ(GameController::CurrGameType(), GameType::Endless);
    }
    launch.Relaunch();
    ControllerScene again;
    // The mode chosen in the earlier launch does not carry over.
    EXPECT_EQ(GameController::CurrGameType(), GameType::Story);
}

}  // namespace
