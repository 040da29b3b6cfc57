// The autoplayer through the ringfall command: it plays real levels through the finger's input path.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/settings_temp_folder.h"
#include "tests/play/ringfall_run.h"

namespace {

TEST(GameBot, WinsASampleOfLevelsAndReportsEach) {
    TempFolder work;
    play::RunResult r = play::RunRingfall({"bot", "--levels", "1-3", "--seed", "3"}, work.Path());
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    for (int level = 1; level <= 3; ++level) {
        EXPECT_NE(r.out.find("level " + std::to_string(level) + ": won"), std::string::npos) << r.out;
    }
    EXPECT_NE(r.out.find("bot: 3 of 3 levels won"), std::string::npos) << r.out;
}

TEST(GameBot, RefusesABadLevelRange) {
    TempFolder work;
    for (const char* range : {"0-3", "5-2", "x", "1-"}) {
        play::RunResult r = play::RunRingfall({"bot", "--levels", range}, work.Path());
        EXPECT_EQ(r.exitCode, 2) << range;
        EXPECT_NE(r.err.find("--levels"), std::string::npos) << r.err;
    }
}

}  // namespace

namespace {

TEST(GameBench, ReportsItsFigures) {
    TempFolder work;
    play::RunResult r = play::RunRingfall({"bench", "--level", "3"}, work.Path());
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    for (const char* figure : {"x real time", "tower build at a run start", "heap allocations of the game",
                               "pool Pool_Platform: peak"}) {
        EXPECT_NE(r.out.find(figure), std::string::npos) << figure << "\n" << r.out;
    }
}

}  // namespace
