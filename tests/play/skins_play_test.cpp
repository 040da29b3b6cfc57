// The skins through the ringfall program: a script taps the HUD's ball button, a cell by its skin id and
// the gallery's back button; collects the daily bonus with the dev host; and sets the clock forwards
// across midnight and back. The trace tells what happened.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/settings_temp_folder.h"
#include "tests/play/ringfall_run.h"

namespace {

struct SkinsPlay : ::testing::Test {
    TempFolder work;
    std::vector<nlohmann::json> lines;

    void Run(const std::string& script, int frames, const std::vector<std::string>& extra = {}) {
        std::ofstream(work.Path() / "in.txt") << script;
        std::vector<std::string> args = {"--headless", "--frames", std::to_string(frames),
                                         "--data-dir", "data",     "--input",
                                         "in.txt",     "--trace",  "t.jsonl"};
        args.insert(args.end(), extra.begin(), extra.end());
        play::RunResult r = play::RunRingfall(args, work.Path());
        ASSERT_EQ(r.exitCode, 0) << r.err;
        lines = play::ReadTrace(work.Path() / "t.jsonl");
    }
    // "frame kind what" lines of the trace that match `want` (a message name with its args, an analytics
    // name and value, a prefs key and value, a screen with + or -).
    std::vector<int> Frames(const std::string& want) const {
        std::vector<int> out;
        for (const auto& l : lines) {
            std::string what;
            if (l["kind"] == "message") what = l["name"].get<std::string>() + " " + l["args"].dump();
            if (l["kind"] == "analytics")
                what = l["name"].get<std::string>() + " " + l["value"].get<std::string>();
            if (l["kind"] == "prefs") what = l["key"].get<std::string>() + " " + l["value"].dump();
            if (l["kind"] == "ui")
                what = l["screen"].get<std::string>() + (l["open"].get<bool>() ? "+" : "-");
            if (what == want) out.push_back(l["frame"].get<int>());
        }
        return out;
    }
};

TEST_F(SkinsPlay, AScriptChoosesASkinInTheGalleryAndComesBack) {
    Run("30 tap BallBtn\n80 tap Skin20\n81 tap Skin5\n90 tap BallUIBackBtn\n", 150);
    EXPECT_EQ(Frames("Messenger_ChangeSelectBall [1]"), std::vector<int>{1}) << "the first launch's choice";
    ASSERT_EQ(Frames("BallUI+").size(), 1u);
    EXPECT_GT(Frames("BallUI+")[0], 30);
    EXPECT_EQ(Frames("Messenger_ChangeSelectBall [20]"), std::vector<int>{}) << "skin 20 is locked";
    EXPECT_EQ(Frames("Messenger_ChangeSelectBall [5]"), std::vector<int>{81});
    EXPECT_EQ(Frames("Button_SelectBall 5"), std::vector<int>{81});
    EXPECT_EQ(Frames("PlayerPrefs_CurrBallID \"5\""), std::vector<int>{81});
    ASSERT_EQ(Frames("BallUI-").size(), 1u);
    EXPECT_GT(Frames("BallUI-")[0], 90);
    EXPECT_EQ(Frames("Button_Clicks BallUIBack"), std::vector<int>{90});
}

TEST_F(SkinsPlay, TheDevHostsFirstDayBonusIsCollectedByItsTile) {
    Run("40 tap BonusTile1\n41 tap BonusTile1\n41 tap BonusTile2\n", 90, {"--host", "dev"});
    EXPECT_EQ(Frames("dialogDailyBonus+"), std::vector<int>{1});
    EXPECT_EQ(Frames("UserCoins \"100\""), std::vector<int>{40});
    EXPECT_EQ(Frames("BonusCount \"0\""), std::vector<int>{40});
    ASSERT_EQ(Frames("dialogDailyBonus-").size(), 1u);
    EXPECT_GT(Frames("dialogDailyBonus-")[0], 40) << "after its closing zoom";
    int coinWrites = 0;
    for (const auto& l : lines) coinWrites += l["kind"] == "prefs" && l["key"] == "UserCoins";
    EXPECT_EQ(coinWrites, 1) << "later taps while it closes pay nothing";
}

TEST_F(SkinsPlay, DaysCountAcrossMidnightAndNotWhenTheClockGoesBack) {
    // The first check counts the first day; a day later counts one more; set back, nothing.
    Run("300 date 2019-03-06 00:30\n700 date 2019-03-04 09:00\n1100 date 2019-03-06 18:00\n", 1400);
    const std::vector<int> days = Frames("Messenger_CheckBallSkin [3,1]");
    ASSERT_EQ(days.size(), 2u);
    EXPECT_LT(days[0], 30);
    EXPECT_GE(days[1], 300);
    EXPECT_LT(days[1], 300 + 5 * 60 + 2);
    EXPECT_EQ(Frames("PlayerPrefs_LastDateTime \"2019 : 3 : 6\"").size(), 1u);
    EXPECT_EQ(Frames("PlayerPrefs_BallData18 \"2 : True\"").size(), 1u) << "two days unlock skin 18";
}

}  // namespace
