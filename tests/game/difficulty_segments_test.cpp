/*
 * Drives DifficultyLevelController through broadcast game messages and checks the segment,
 * counters, stored keys and analytics it ends up with. An Install fills the static hooks
 * (DataManager, Prefs, Platform, ABTest) with its own store, rule table and observer; a Launch
 * then puts a controller on a fresh scene, and Play feeds it a script. The Install must come first
 * and outlive its Launches, because the controller works through those hooks. Two Launches on one
 * Install act as a restart of the game with the same saved data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data_temp_assets.h"
#include "engine/core/Scene.h"
#include "engine/io/MemorySettingsStore.h"
#include "game/core/ABTest.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/core/Prefs.h"
#include "game/data/DataManager.h"
#include "game/difficulty/DifficultyLevelController.h"
#include "game/services/Platform.h"

namespace {

// Six segments with the same rule: a win with at most 10 bounces moves up; 3, 4, then 5 deaths move down.
constexpr const char* kRules =
    "*,id,up_touch,down_dead1,down_dead2,down_dead3\n"
    "*,1,10,3,4,5\n*,2,10,3,4,5\n*,3,10,3,4,5\n*,4,10,3,4,5\n*,5,10,3,4,5\n*,6,10,3,4,5\n";

// The keys are written out in full, so a changed key in the controller fails here instead of
// silently losing saved progress. Their exact spelling is part of the saved data.
constexpr const char* kLevelKey = "PlayerPrefs_DifficultyLevel_CurrDifficulyLevel";
constexpr const char* kDeadKey = "PlayerPrefs_DifficultyLevel_DeadCount";
constexpr const char* kPassKey = "PlayerPrefs_DifficultyLevel_ContinuePassLevelCount";
constexpr const char* kDegradeKey = "PlayerPrefs_DifficultyLevel_ContinueDegradeCount";
constexpr const char* kReviveKey = "PlayerPrefs_DifficultyLevel_IsRevive";

// One install: a settings store in a chosen A/B group, the rule table, and the segment analytics seen.
struct Install {
    engine::MemorySettingsStore store;
    TempAssets assets;
    std::vector<std::string> analytics;  // "name/value" of the "Segment" events

    explicit Install(int abGroup = 1) {
        assets.Write("Data/Segment_Condition.csv", kRules);
        DataManager::SetResources(assets.Resources());
        // Prefs gets a pointer to this object's own store, and the observer below captures this,
        // so an Install has to stay where it was built until its destructor unhooks both.
        Prefs::Bind(&store);
        Platform::Bind(nullptr);
        // Group 1 runs the segment rules; with group 0 the controller stays idle, as
        // GroupAStaysIdle checks. The group goes into the store before the reset, so what follows
        // starts from this install's choice.
        store.SetInt(ABTest::ABTest_CurrType, abGroup);
        ABTest::ResetForNewLaunch();
        Platform::SetAnalyticsObserver(
            [this](std::string_view title, std::string_view name, std::string_view v) {
                // The views are copied into strings because they need not outlive the call. Events
                // with other titles are dropped, so an empty list means no segment events, not no
                // analytics at all.
                if (title == "Segment") analytics.push_back(std::string(name) + "/" + std::string(v));
            });
    }
    ~Install() {
        // The hooks are static and outlast the test. They are released here, before the members
        // go, so none is left pointing at a dead store, list or removed folder.
        Platform::SetAnalyticsObserver(nullptr);
        Prefs::Bind(nullptr);
        ABTest::ResetForNewLaunch();
        DataManager::SetResources(engine::Resources());
    }
    // Matches the whole "name/value" text, so a count covers one event at one segment.
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(analytics.begin(), analytics.end(), event));
    }
};

// A launch of the game: a scene with the controller on it.
struct Launch {
    engine::Scene scene;
    // Belongs to the object in the scene above; use it only while this Launch lives.
    DifficultyLevelController* controller;
    Launch() {
        ABTest::ResetForNewLaunch();
        controller = scene.CreateGameObject("Difficulty")->AddComponent<DifficultyLevelController>();
    }
    // Plays a script of space-separated events: F a death, W a win, R a continue, S a run start, T<n> n
    // bounces on safe pieces.
    void Play(const std::string& script) {
        std::istringstream in(script);
        std::string e;
        // Extraction skips any run of spaces, so the double spaces in scripts only group events
        // for the reader. An unknown word does nothing.
        while (in >> e) {
            if (e == "F") Messenger::Broadcast(ConstantVar::Messenger_GameFail);
            if (e == "W") Messenger::Broadcast(ConstantVar::Messenger_GameSuccess);
            if (e == "R") Messenger::Broadcast(ConstantVar::Messenger_Revive);
            if (e == "S") Messenger::Broadcast(ConstantVar::Messenger_StartGame);
            // Bounces are added straight to the counter, not sent as a message, and they add up:
            // "T6 R T5" makes 11.
            if (e[0] == 'T') controller->touchCount += std::stoi(e.substr(1));
        }
    }
};

TEST(DifficultyLevelController, SegmentMovesByTheRules) {
    struct Case {
        const char* what;
        int storedLevel;  // 0: nothing stored
        const char* script;
        // Expected state after the script. The limit for deaths depends on the moves down already
        // made: from 6, 3 deaths lead to 5, 4 to 4, 5 to 3 and 5 again to 2; ten more then only
        // raise the death count to 10.
        int level, dead, degrade, passed;
        bool revive;
    } cases[] = {
        {"first launch", 0, "", 5, 0, 0, 0, false},
        {"two deaths stay", 0, "F F", 5, 2, 0, 0, false},
        {"the third death moves down", 0, "F F F", 4, 0, 1, 0, false},
        {"after one move down three deaths are not enough", 0, "F F F  F F F", 4, 3, 1, 0, false},
        {"after one move down the fourth death moves down", 0, "F F F  F F F F", 3, 0, 2, 0, false},
        {"a move down at segment 1 stays at 1 but counts", 1, "F F F", 1, 0, 1, 0, false},
        {"a win with up_touch bounces moves up", 0, "S T10 W", 6, 0, 0, 0, false},
        {"one bounce more does not", 0, "S T11 W", 5, 0, 0, 1, false},
        {"a win resets the deaths", 0, "F F S T11 W", 5, 0, 0, 1, false},
        {"a move down takes back a counted win", 0, "T11 W F F F", 4, 0, 1, 0, false},
        {"a run start forgets the bounces", 0, "T11 S T2 W", 6, 0, 0, 0, false},
        {"a continued win does not move up and clears the mark", 0, "S T1 R W", 5, 0, 0, 1, false},
        {"the clean win after it moves up", 0, "S T1 R W S T1 W", 6, 0, 0, 0, false},
        {"a continue without a win stays marked", 0, "R", 5, 0, 0, 0, true},
        {"a move up resets the moves down", 0, "F F F S W", 5, 0, 0, 0, false},
        {"four moves down in a row", 6, "F F F  F F F F  F F F F F  F F F F F", 2, 0, 4, 0, false},
        {"no fifth move down in a row", 6, "F F F  F F F F  F F F F F  F F F F F  F F F F F F F F F F", 2, 10,
         4, 0, false},
    };
    for (const Case& c : cases) {
        Install install;
        // With 0 the key is left absent, which is the first launch case and starts at 5. A stored
        // 0 is a different case, tested further down.
        if (c.storedLevel) install.store.SetInt(kLevelKey, c.storedLevel);
        Launch launch;
        launch.Play(c.script);
        const DifficultyLevelController& d = *launch.controller;
        EXPECT_EQ(d.CurrDifficultyLevel(), c.level) << c.what;
        EXPECT_EQ(d.CurrDeadCount(), c.dead) << c.what;
        EXPECT_EQ(d.CurrContinueDegradeCount(), c.degrade) << c.what;
        EXPECT_EQ(d.continuePassLevelCount, c.passed) << c.what;
        EXPECT_EQ(d.isRevive, c.revive) << c.what;
    }
}

TEST(DifficultyLevelController, EveryCounterButTheBouncesPersists) {
    Install install;
    {
        // The inner block ends this launch before the second begins, so only one controller is
        // there to hear the later broadcasts.
        Launch first;
        first.Play("F F F  F  S T20 W  S T3 R");  // down to 4, one death, a counted win, a continue
        EXPECT_EQ(install.store.GetInt(kLevelKey), 4);
        // The fourth death had raised this to 1; the win with 20 bounces, too many to move up,
        // reset it and was counted instead.
        EXPECT_EQ(install.store.GetInt(kDeadKey), 0);
        EXPECT_EQ(install.store.GetInt(kPassKey), 1);
        EXPECT_EQ(install.store.GetInt(kDegradeKey), 1);
        EXPECT_EQ(install.store.GetInt(kReviveKey), 1);
    }
    Launch second;
    const DifficultyLevelController& d = *second.controller;
    EXPECT_EQ(d.CurrDifficultyLevel(), 4);
    EXPECT_EQ(d.continuePassLevelCount, 1);
    EXPECT_EQ(d.CurrContinueDegradeCount(), 1);
    EXPECT_TRUE(d.isRevive);
    EXPECT_EQ(d.touchCount, 0);
    // One bounce is well within the limit of 10, so only the stored mark can hold the segment at
    // 4. This win then clears the mark.
    second.Play("T1 W");  // the continue mark from the last launch still blocks the move up
    EXPECT_EQ(d.CurrDifficultyLevel(), 4);
    EXPECT_EQ(install.store.GetInt(kReviveKey), 0);
}

TEST(DifficultyLevelController, SegmentAnalyticsCarryTheSegment) {
    Install install;
    Launch launch;
    launch.Play("S T3 W");  // 5 -> 6
    EXPECT_EQ(install.Count("Segment_Win/5"), 1);
    EXPECT_EQ(install.Count("SegmentBlackTouch/5"), 3);
    // Events carry the segment played, not the one moved to: the win at 5 reports 5 although the
    // controller is now at 6.
    EXPECT_EQ(install.Count("Segment_Up/5"), 1);
    launch.Play("F F F");  // 6 -> 5
    EXPECT_EQ(install.Count("Segment_Fail/6"), 3);
    EXPECT_EQ(install.Count("Setment_Down/6"), 1);
    install.analytics.clear();
    launch.Play("S T6 R T5 W");  // a continue keeps the bounces counted so far
    EXPECT_EQ(install.Count("SegmentBlackTouch/5"), 11);
    install.analytics.clear();
    launch.Play("S T299 W");
    EXPECT_EQ(install.Count("Segment_Win/5"), 1);
    EXPECT_EQ(install.Count("SegmentBlackTouch/5"), 299);
    install.analytics.clear();
    // The cut lies between 299 and 300 bounces: at 300 even the win event is left out, not just
    // the bounce events.
    launch.Play("S T300 W");
    EXPECT_TRUE(install.analytics.empty());
}

TEST(DifficultyLevelController, TheHighestSegmentRecordsTheMoveUpAndStays) {
    Install install;
    install.store.SetInt(kLevelKey, 6);
    Launch launch;
    launch.Play("S W");
    EXPECT_EQ(launch.controller->CurrDifficultyLevel(), 6);
    // The event is sent although there is no segment 7 to move to.
    EXPECT_EQ(install.Count("Segment_Up/6"), 1);
}

TEST(DifficultyLevelController, GroupAStaysIdle) {
    Install install(0);
    Launch launch;
    launch.Play("F F F F F S T1 W R");
    EXPECT_EQ(launch.controller->CurrDifficultyLevel(), 1);
    EXPECT_TRUE(install.analytics.empty());
    for (const char* key : {kLevelKey, kDeadKey, kPassKey, kDegradeKey, kReviveKey})
        EXPECT_FALSE(install.store.HasKey(key)) << key;
}

TEST(DifficultyLevelController, StoredSegmentOutsideTheTableIsBroughtBack) {
    // Values below the table go to its first segment and values above to its last, here 6.
    struct Case {
        int stored, level;
    } cases[] = {{0, 1}, {-3, 1}, {7, 6}, {1000, 6}};
    for (const Case& c : cases) {
        Install install;
        install.store.SetInt(kLevelKey, c.stored);
        Launch launch;
        EXPECT_EQ(launch.controller->CurrDifficultyLevel(), c.level) << c.stored;
    }
}

TEST(DifficultyLevelController, WithoutARuleTableDeathsAndWinsMoveNothing) {
    Install install;
    install.assets.Remove("Data/Segment_Condition.csv");
    // Resources are set again after the file is gone, since Install had already handed over a
    // folder with the table in it.
    DataManager::SetResources(install.assets.Resources());
    Launch launch;
    EXPECT_EQ(launch.controller->CurrDifficultyLevel(), 1);  // the only segment there is
    launch.Play("F F F F F F S W");
    EXPECT_EQ(launch.controller->CurrDifficultyLevel(), 1);
    EXPECT_EQ(launch.controller->CurrDeadCount(), 0);  // the win still resets the deaths
}

}  // namespace
