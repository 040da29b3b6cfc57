// The skins' unlock rules and the day counter, on a small skin table of their own.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/data/DataManager.h"
#include "game/skins/BallsManager.h"
#include "game/skins/LoginDays.h"
#include "spine_fixture.h"
#include "tests/game/data_temp_assets.h"

namespace {

using Kind = BallSkin::Enum_Condition;

// Skins 1 to 15 are the free ones; 16 waits on level 10, 17 on a story best of 500, 18 on either best of
// 1000, 19 on 3 days, 20 on nothing any event reports.
constexpr const char* kSkins =
    "*,id,condition,value,desc,icon,prefab\n"
    "*,1,1,1,a|b,i,Ball_A\n*,2,1,1,a|b,i,Ball_A\n*,3,1,1,a|b,i,Ball_A\n*,4,1,1,a|b,i,Ball_A\n"
    "*,5,1,1,a|b,i,Ball_A\n*,6,1,1,a|b,i,Ball_A\n*,7,1,1,a|b,i,Ball_A\n*,8,1,1,a|b,i,Ball_A\n"
    "*,9,1,1,a|b,i,Ball_A\n*,10,1,1,a|b,i,Ball_A\n*,11,1,1,a|b,i,Ball_A\n*,12,1,1,a|b,i,Ball_A\n"
    "*,13,1,1,a|b,i,Ball_A\n*,14,1,1,a|b,i,Ball_A\n*,15,1,1,a|b,i,Ball_A\n"
    "*,16,1,10,Level|Pass level 10,i,Ball_B\n"
    "*,17,2,500,Score|Best 500,i,Ball_C\n"
    "*,18,2|4,1000,Score|Best 1000 in any mode,i,Ball_C\n"
    "*,19,3,3,Daily|3 days,i,Ball_D\n"
    "*,20,5,1,Secret|Soon,i,Ball_E\n";

// Everything a skin change broadcasts, as "name id [process completed]".
struct Heard {
    std::vector<std::string> lines;
    void Change(int id, BallData d) {
        lines.push_back("change " + std::to_string(id) + " " + std::to_string(d.process) +
                        (d.isCompleted ? " done" : ""));
    }
    void NewBall(int id) { lines.push_back("new " + std::to_string(id)); }
    void Select(int id) { lines.push_back("select " + std::to_string(id)); }
};

struct SkinRules : ::testing::Test {
    TempAssets assets;
    SpineLaunch launch;
    engine::Scene scene{1};
    Heard heard;
    int64_t now = 0;  // the wall clock the day counter reads

    SkinRules() {
        assets.Write("Data/Skin.csv", kSkins);
        DataManager::SetResources(assets.Resources());
        scene.services().wallClock = [this] { return now; };
        Messenger::AddListener(ConstantVar::Messenger_BallSkinDataChange, &heard, &Heard::Change);
        Messenger::AddListener(ConstantVar::Messenger_GetNewBall, &heard, &Heard::NewBall);
        Messenger::AddListener(ConstantVar::Messenger_ChangeSelectBall, &heard, &Heard::Select);
    }
    ~SkinRules() override {
        Messenger::RemoveListener(ConstantVar::Messenger_BallSkinDataChange, &heard, &Heard::Change);
        Messenger::RemoveListener(ConstantVar::Messenger_GetNewBall, &heard, &Heard::NewBall);
        Messenger::RemoveListener(ConstantVar::Messenger_ChangeSelectBall, &heard, &Heard::Select);
        DataManager::SetResources(engine::Resources());
    }
    // A manager started on the stored progress, as at a launch: first frame run.
    BallsManager* Start() {
        auto* m = scene.CreateGameObject("BallsManager")->AddComponent<BallsManager>();
        scene.RunFrame(1.0f / 60.0f);
        return m;
    }
    static void Report(Kind kind, int count) {
        Messenger::Broadcast(ConstantVar::Messenger_CheckBallSkin, kind, count);
    }
};

TEST_F(SkinRules, FirstLaunchUnlocksTheFreeSkinsAndChoosesTheFirst) {
    Start();
    for (int id = 1; id <= 15; ++id) EXPECT_EQ(PlayerPrefsManger::GetBallData(id), (BallData{0, true})) << id;
    EXPECT_EQ(PlayerPrefsManger::GetBallData(16), (BallData{0, false}));
    EXPECT_EQ(PlayerPrefsManger::GetBallID(), 1);
    EXPECT_EQ(heard.lines, std::vector<std::string>{"select 1"});

    // The next launch announces the stored choice and stores nothing again.
    PlayerPrefsManger::SetBallID(7);
    engine::Scene again{1};
    again.CreateGameObject("BallsManager")->AddComponent<BallsManager>();
    again.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(heard.lines.back(), "select 7");
}

TEST_F(SkinRules, ReportsMoveProgressUpAndUnlockAtTheValue) {
    struct Case {
        const char* what;
        std::vector<std::pair<Kind, int>> reports;
        int skin;
        BallData stored;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"level 9 then level 10",
         {{Kind::PassLevel, 9}, {Kind::PassLevel, 10}},
         16,
         {10, true},
         {"change 16 9", "new 16", "change 16 10 done"}},
        {"a lower best never lowers progress",
         {{Kind::BestScore_Story, 400}, {Kind::BestScore_Story, 120}},
         17,
         {400, false},
         {"change 18 400", "change 17 400"}},
        {"2|4 takes the higher best of either mode",
         {{Kind::BestScore_Endless, 700}, {Kind::BestScore_Story, 600}, {Kind::BestScore_Story, 1200}},
         18,
         {1000, true},
         {"change 18 700", "new 17", "change 17 600 done", "new 18", "change 18 1200 done"}},
        {"a level leaves the score skins alone",
         {{Kind::PassLevel, 600}},
         17,
         {0, false},
         {"new 16", "change 16 600 done"}},
        {"a completed skin is skipped",
         {{Kind::PassLevel, 12}, {Kind::PassLevel, 20}},
         16,
         {10, true},
         {"new 16", "change 16 12 done"}},
    };
    for (const Case& c : cases) {
        // An install past its first launch: the free skins unlocked, skin 1 chosen.
        launch.store.DeleteAll();
        for (int id = 1; id <= 15; ++id) PlayerPrefsManger::SetBallData(id, {0, true});
        PlayerPrefsManger::SetBallID(1);
        if (engine::GameObject* old = scene.Find("BallsManager")) scene.DestroyImmediate(old);
        Start();
        heard.lines.clear();
        for (const auto& [kind, count] : c.reports) Report(kind, count);
        EXPECT_EQ(PlayerPrefsManger::GetBallData(c.skin), c.stored) << c.what;
        EXPECT_EQ(heard.lines, c.heard) << c.what;
    }
}

TEST_F(SkinRules, DaysAddUpOnePerLaterDay) {
    PlayerPrefsManger::SetBallID(1);
    Start();
    heard.lines.clear();
    Report(Kind::LoginDay, 1);
    Report(Kind::LoginDay, 1);
    EXPECT_EQ(PlayerPrefsManger::GetBallData(19), (BallData{2, false}));
    Report(Kind::LoginDay, 1);
    EXPECT_EQ(PlayerPrefsManger::GetBallData(19), (BallData{3, true}));
    EXPECT_EQ(heard.lines,
              (std::vector<std::string>{"change 19 1", "change 19 2", "new 19", "change 19 3 done"}));
}

TEST_F(SkinRules, EverySkinUnlockedListensToNothing) {
    for (int id = 1; id <= 20; ++id) PlayerPrefsManger::SetBallData(id, {0, true});
    PlayerPrefsManger::SetBallID(3);
    BallsManager* m = Start();
    EXPECT_TRUE(m->conditionBallIDDic.empty());
    EXPECT_EQ(Messenger::ListenerCount(ConstantVar::Messenger_CheckBallSkin), 0);
}

// The day counter on a clock that moves as a player's phone does: 12:00 of day 1, later that day, past
// midnight, set back to the day before, and on again.
TEST_F(SkinRules, TheDayCounterCountsEachLaterCalendarDayOnce) {
    struct Step {
        const char* when;  // local time
        int days;          // days counted so far
    };
    const Step steps[] = {
        {"2019-03-05 12:00", 1},  // the first check after installing counts
        {"2019-03-05 23:59", 1},  // same day
        {"2019-03-06 00:01", 2},  // past midnight
        {"2019-03-04 10:00", 2},  // clock set back: nothing
        {"2019-03-05 18:00", 2},  // still not after the last day counted
        {"2019-03-07 08:00", 3},
    };
    PlayerPrefsManger::SetBallID(1);
    Start();
    scene.CreateGameObject("LoginDays")->AddComponent<LoginDays>();
    int counted = 0;
    struct Count {
        int* n;
        void On(Kind k, int v) {
            if (k == Kind::LoginDay) *n += v;
        }
    } count{&counted};
    Messenger::AddListener(ConstantVar::Messenger_CheckBallSkin, &count, &Count::On);
    for (const Step& s : steps) {
        std::tm local{};
        strptime(s.when, "%Y-%m-%d %H:%M", &local);
        local.tm_isdst = -1;
        now = std::mktime(&local);
        for (int i = 0; i < 60 * 5 + 10; ++i) scene.RunFrame(1.0f / 60.0f);  // one check every 5 s
        EXPECT_EQ(counted, s.days) << s.when;
    }
    Messenger::RemoveListener(ConstantVar::Messenger_CheckBallSkin, &count, &Count::On);
    EXPECT_EQ(PlayerPrefsManger::GetBallData(19), (BallData{3, true}));
    EXPECT_EQ(PlayerPrefsManger::GetLastDateTime(), (DateTimeData{2019, 3, 7}));
}

}  // namespace
