/*
 * Checks how progress, best scores, ball records and the last date are kept in a key-value store
 * and read back. Tests that touch storage build a SpineLaunch and work on its store from both
 * sides: they plant raw values under literal keys and read them through PlayerPrefsManger, or set
 * through PlayerPrefsManger and inspect the raw entry. The key names and text forms are therefore
 * pinned here, and changing one breaks these tests. Damaged or out-of-range entries must give
 * usable values and leave a log line.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/data/BallSkin.h"
#include "spine_fixture.h"

namespace {

// Keeps the messages it receives in arrival order as (condition number, score), so one comparison
// checks both values and sequence.
struct SkinCheck {
    std::vector<std::pair<int, int>> seen;
    void On(BallSkin::Enum_Condition c, int n) { seen.emplace_back(static_cast<int>(c), n); }
};

TEST(PlayerPrefsManger, FreshInstallDefaults) {
    SpineLaunch launch;
    EXPECT_EQ(PlayerPrefsManger::CURRLEVEL(), 1);
    EXPECT_EQ(PlayerPrefsManger::BESTSCORE_STORY(), 0);
    EXPECT_EQ(PlayerPrefsManger::BESTSCORE_Endless(), 0);
    EXPECT_EQ(PlayerPrefsManger::GetBallID(), -1);
    EXPECT_EQ(PlayerPrefsManger::GetBallData(7), (BallData{0, false}));
    EXPECT_EQ(PlayerPrefsManger::GetLastDateTime(), (DateTimeData{0, 0, 0}));
}

TEST(PlayerPrefsManger, BestScoreStoresOnlyHigherAndReportsTheNewBest) {
    SpineLaunch launch;
    SkinCheck check;
    // The listener is a local object, so it has to be removed again before this test returns.
    Messenger::AddListener(ConstantVar::Messenger_CheckBallSkin, &check, &SkinCheck::On);
    PlayerPrefsManger::SetBestScore_story(0);  // 0 is not above 0
    EXPECT_FALSE(launch.store.HasKey("PlayerPrefs_BestScore"));
    // Planting 100 gives the next calls an existing best to compare with: 120 beats it, then 110
    // fails against 120.
    launch.store.SetInt("PlayerPrefs_BestScore", 100);
    PlayerPrefsManger::SetBestScore_story(120);
    PlayerPrefsManger::SetBestScore_story(110);
    PlayerPrefsManger::SetBestScore_Endless(30);
    Messenger::RemoveListener(ConstantVar::Messenger_CheckBallSkin, &check, &SkinCheck::On);
    EXPECT_EQ(PlayerPrefsManger::BESTSCORE_STORY(), 120);
    EXPECT_EQ(PlayerPrefsManger::BESTSCORE_Endless(), 30);
    // Only calls that raise a best are reported: story as condition 2 with 120, endless as
    // condition 4 with 30. The rejected 0 and 110 send nothing.
    std::vector<std::pair<int, int>> expected{{2, 120}, {4, 30}};
    EXPECT_EQ(check.seen, expected);
}

TEST(PlayerPrefsManger, TextFormsAsStored) {
    SpineLaunch launch;
    // The ball id becomes part of the key, and the flag is written with a capital letter.
    PlayerPrefsManger::SetBallData(3, {12, true});
    EXPECT_EQ(launch.store.GetString("PlayerPrefs_BallData3"), "12 : True");
    EXPECT_EQ(PlayerPrefsManger::GetBallData(3), (BallData{12, true}));
    // Date parts are written without padding, so March is 3 and not 03.
    PlayerPrefsManger::SetLastDateTime({2019, 3, 5});
    EXPECT_EQ(launch.store.GetString("PlayerPrefs_LastDateTime"), "2019 : 3 : 5");
    EXPECT_EQ(PlayerPrefsManger::GetLastDateTime(), (DateTimeData{2019, 3, 5}));
}

struct BallCase {
    const char* text;
    BallData expected;
    bool ok;
};

TEST(PlayerPrefsManger, BallDataTexts) {
    // Reading is looser than writing: spaces and letter case do not matter, and a doubled colon
    // passes. One bad half rejects the whole text, so "3 : maybe" loses its 3 as well; 99999999999
    // fails because it does not fit an int.
    const BallCase cases[] = {
        {"0 : false", {0, false}, true},
        {"12 : True", {12, true}, true},
        {" 5:TRUE ", {5, true}, true},
        {"7 :: false", {7, false}, true},
        {"", {0, false}, false},
        {"abc : true", {0, false}, false},
        {"3", {0, false}, false},
        {"3 : maybe", {0, false}, false},
        {"99999999999 : true", {0, false}, false},
    };
    for (const BallCase& c : cases) {
        // Starts at the opposite of the expected answer, so the check fails if ParseBallData
        // leaves the flag unwritten.
        bool ok = !c.ok;
        EXPECT_EQ(PlayerPrefsManger::ParseBallData(c.text, &ok), c.expected) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
}

TEST(PlayerPrefsManger, DamagedStoredTextsReadDefaultsAndLog) {
    SpineLaunch launch;
    engine::LogCapture log;
    launch.store.SetString("PlayerPrefs_BallData4", "garbage");
    // One bad part discards the whole date; the year 2019 is not kept.
    launch.store.SetString("PlayerPrefs_LastDateTime", "2019 : x : 5");
    EXPECT_EQ(PlayerPrefsManger::GetBallData(4), (BallData{0, false}));
    EXPECT_EQ(PlayerPrefsManger::GetLastDateTime(), (DateTimeData{0, 0, 0}));
    EXPECT_TRUE(log.Contains("PlayerPrefs_BallData4"));
    EXPECT_TRUE(log.Contains("PlayerPrefs_LastDateTime"));
}

// A hand-edited store may hold any int: a level outside 1..kMaxLevel or a negative best reads as the
// nearest valid value, says so, and passing the highest level does not overflow.
TEST(PlayerPrefsManger, OutOfRangeStoredNumbersReadAsTheNearestValidOne) {
    struct Case {
        const char* key;
        int stored;
        // A plain function pointer lets one loop cover all three readers.
        int (*read)();
        int expected;
    };
    const int top = PlayerPrefsManger::kMaxLevel;
    const Case cases[] = {
        {"PlayerPrefs_CurrLevel", 0, PlayerPrefsManger::CURRLEVEL, 1},
        {"PlayerPrefs_CurrLevel", -5, PlayerPrefsManger::CURRLEVEL, 1},
        {"PlayerPrefs_CurrLevel", INT_MIN, PlayerPrefsManger::CURRLEVEL, 1},
        {"PlayerPrefs_CurrLevel", INT_MAX, PlayerPrefsManger::CURRLEVEL, top},
        {"PlayerPrefs_BestScore", -1, PlayerPrefsManger::BESTSCORE_STORY, 0},
        {"PlayerPrefs_EndlessBestScore", INT_MIN, PlayerPrefsManger::BESTSCORE_Endless, 0},
    };
    for (const Case& c : cases) {
        SpineLaunch launch;
        launch.store.SetInt(c.key, c.stored);
        engine::LogCapture log;
        EXPECT_EQ(c.read(), c.expected) << c.key << " " << c.stored;
        // The message must carry the raw stored number, because the corrected return value no
        // longer shows it.
        EXPECT_TRUE(
            log.Contains(std::string("stored ") + c.key + " " + std::to_string(c.stored) + " is outside"))
            << c.key << " " << c.stored;
    }
    SpineLaunch launch;
    // INT_MAX counts as the highest level, and passing it stays there; adding 1 to the raw value
    // would overflow.
    launch.store.SetInt("PlayerPrefs_CurrLevel", INT_MAX);
    PlayerPrefsManger::PassLevel();
    EXPECT_EQ(launch.store.GetInt("PlayerPrefs_CurrLevel", 0), top);
    // One below the top is the last level that can still advance. The capture starts only now, so
    // the warning about INT_MAX is not in it.
    launch.store.SetInt("PlayerPrefs_CurrLevel", top - 1);
    engine::LogCapture quiet;
    PlayerPrefsManger::PassLevel();
    EXPECT_EQ(PlayerPrefsManger::CURRLEVEL(), top);
    EXPECT_TRUE(quiet.Lines().empty()) << "valid levels read without a word";
}

TEST(PlayerPrefsManger, WrongTypeReadsAsDefault) {
    SpineLaunch launch;
    launch.store.SetString("PlayerPrefs_CurrLevel", "seven");
    EXPECT_EQ(PlayerPrefsManger::CURRLEVEL(), 1);
}

TEST(PlayerPrefsManger, GameTypeIsStoredButNeverReadBack) {
    SpineLaunch launch;
    PlayerPrefsManger::SetGameType(GameType::Endless);
    // Endless is stored as 1, and the fallback of -1 cannot be mistaken for it.
    EXPECT_EQ(launch.store.GetInt("PlayerPrefs_CurrGameType", -1), 1);
    EXPECT_EQ(PlayerPrefsManger::GetGameType(), GameType::Story);
}

TEST(PlayerPrefsManger, PassLevelAdvances) {
    SpineLaunch launch;
    // A fresh store starts at level 1, so two passes give 3.
    PlayerPrefsManger::PassLevel();
    PlayerPrefsManger::PassLevel();
    EXPECT_EQ(PlayerPrefsManger::CURRLEVEL(), 3);
}

}  // namespace
