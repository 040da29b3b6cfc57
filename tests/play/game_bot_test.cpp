// The autoplayer through the ringfall command: it plays real levels through the finger's input path and
// the screens through taps on their buttons.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/engine/settings_temp_folder.h"
#include "tests/play/ringfall_run.h"

namespace {

using Trace = std::vector<nlohmann::json>;

int CountMessages(const Trace& trace, const std::string& name) {
    int n = 0;
    for (const auto& line : trace) n += line["kind"] == "message" && line["name"] == name;
    return n;
}

// How often a screen opened and closed.
std::pair<int, int> ScreenChanges(const Trace& trace, const std::string& screen) {
    std::pair<int, int> changes{0, 0};
    for (const auto& line : trace) {
        if (line["kind"] != "ui" || line["screen"] != screen) continue;
        (line["open"].get<bool>() ? changes.first : changes.second) += 1;
    }
    return changes;
}

TEST(GameBot, WinsASampleOfLevelsEachFromAFreshFolder) {
    TempFolder work;
    play::RunResult r = play::RunRingfall({"bot", "--fresh", "--levels", "1-3", "--seed", "3"}, work.Path());
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    for (int level = 1; level <= 3; ++level) {
        EXPECT_NE(r.out.find("level " + std::to_string(level) + ": won"), std::string::npos) << r.out;
    }
    EXPECT_NE(r.out.find("bot: 3 of 3 levels won"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("0 deaths"), std::string::npos) << r.out;
}

// Three deaths on purpose in one level (level 12, with hazards enough to find): the first opens the tip
// mask and goes on for free; the second, in the same run, offers no video and restarts; the third, in a
// new run, offers the video.
TEST(GameBot, PlaysThroughTheScreensAfterEachDeath) {
    struct Case {
        const char* mode;
        int restarts;
        int revives;  // the tip mask's, and a watched video's
        int videos;   // times the video overlay opened
    } cases[] = {
        {"always", 1, 2, 1},
        {"never", 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TempFolder work;
        play::RunResult r = play::RunRingfall({"bot", "--levels", "12", "--host", "dev", "--mistakes", "3",
                                               "--continue", c.mode, "--trace", "trace.jsonl"},
                                              work.Path());
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_NE(r.out.find("level 12: won"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("3 deaths, " + std::to_string(c.revives) + " continues used, " +
                             std::to_string(c.restarts) + " restarts"),
                  std::string::npos)
            << r.out;
        const Trace trace = play::ReadTrace(work.Path() / "trace.jsonl");
        EXPECT_EQ(ScreenChanges(trace, "TipMask"), std::make_pair(1, 1));
        EXPECT_EQ(ScreenChanges(trace, "DeadUI"), std::make_pair(2, 2));
        EXPECT_EQ(ScreenChanges(trace, "AdOverlay"), std::make_pair(c.videos, c.videos));
        EXPECT_EQ(ScreenChanges(trace, "SuccessUI").first, 1);
        // The curtain runs once per restart, and each run starts exactly once.
        EXPECT_EQ(ScreenChanges(trace, "TransitionUI1"), std::make_pair(c.restarts, c.restarts));
        EXPECT_EQ(CountMessages(trace, "Messenger_StartGame"), 1 + c.restarts);
        EXPECT_EQ(CountMessages(trace, "Messenger_Revive"), c.revives);
    }
}

TEST(GameBot, CarriesTheScoreIntoTheNextLevel) {
    TempFolder work;
    play::RunResult r = play::RunRingfall({"bot", "--levels", "1-2", "--trace", "trace.jsonl"}, work.Path());
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("bot: 2 of 2 levels won"), std::string::npos) << r.out;
    const Trace trace = play::ReadTrace(work.Path() / "trace.jsonl");
    EXPECT_EQ(CountMessages(trace, "Messenger_StartGame"), 2);
    EXPECT_EQ(CountMessages(trace, "Messenger_GameSuccess"), 2);
    int starts = 0, scoreAtWin = -1, firstScoreAfter = -1, lastScore = -1;
    for (const auto& line : trace) {
        if (line["kind"] == "message" && line["name"] == "Messenger_StartGame") ++starts;
        if (line["kind"] != "score") continue;
        const int value = line["value"].get<int>();
        if (starts == 1) scoreAtWin = value;
        if (starts == 2 && firstScoreAfter < 0) firstScoreAfter = value;
        lastScore = value;
    }
    ASSERT_GT(scoreAtWin, 0);
    // The second level's HUD goes on from the first level's score, never back to 0.
    EXPECT_GT(firstScoreAfter, scoreAtWin);
    EXPECT_GT(lastScore, firstScoreAfter);
}

// A person's play: the same seed plays the same again, and a level lost at a try is played again, a new
// tower each time, until it is won or the tries are used up.
TEST(GameBot, PlaysAsAPersonReproduciblyWithTries) {
    TempFolder work;
    const std::vector<std::string> novice = {"bot", "--fresh", "--skill", "novice",  "--levels",
                                             "7-8", "--seed",  "4",       "--tries", "4"};
    play::RunResult r = play::RunRingfall(novice, work.Path());
    EXPECT_NE(r.out.find("(seed 4, novice, a fresh data folder per level)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("level 8:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" tries"), std::string::npos) << "no level took a second try: " << r.out;
    EXPECT_EQ(play::RunRingfall(novice, work.Path()).out, r.out);
    // The expert goes through the same levels at its first try.
    play::RunResult expert =
        play::RunRingfall({"bot", "--fresh", "--levels", "7-8", "--seed", "4", "--tries", "4"}, work.Path());
    EXPECT_EQ(expert.exitCode, 0) << expert.out;
    EXPECT_EQ(expert.out.find(" tries"), std::string::npos) << expert.out;
    EXPECT_NE(expert.out.find("(seed 4, a fresh data folder per level)"), std::string::npos) << expert.out;
}

// FNV-1a, 64 bits, of a file's bytes.
uint64_t FileHash(const std::string& text) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ull;
    return hash;
}

// The whole trace of the bot's play of level 2, pinned: any change to what the game does in a level
// (a message, a spawn, a score, a frame earlier or later) changes it. When the game changes on purpose,
// check the new trace and put its hash (the failure prints it) here.
constexpr uint64_t kLevel2TraceHash = 0x696036debd6ebc1full;

TEST(GameBot, PlaysLevel2ToThePinnedTrace) {
    TempFolder work;
    play::RunResult r =
        play::RunRingfall({"bot", "--levels", "2", "--seed", "1", "--trace", "t.jsonl"}, work.Path());
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const uint64_t hash = FileHash(play::ReadFile(work.Path() / "t.jsonl"));
    EXPECT_EQ(hash, kLevel2TraceHash)
        << "the trace of level 2 changed; its hash is now 0x" << std::hex << hash;
}

TEST(GameBot, FailsWhenALevelIsNotWonInTime) {
    TempFolder work;
    // Level 1 takes a few hundred frames to win.
    play::RunResult r = play::RunRingfall({"bot", "--levels", "1-2", "--level-frames", "120"}, work.Path());
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("level 1: lost, 120 frames"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("level 2:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("bot: 0 of 2 levels won"), std::string::npos) << r.out;
}

TEST(GameBot, RefusesABadCommandLine) {
    TempFolder work;
    const std::vector<std::vector<std::string>> bad = {
        {"--levels", "0-3"},     {"--levels", "5-2"},         {"--levels", "x"},
        {"--levels", "1-"},      {"--continue", "sometimes"}, {"--mistakes", "-1"},
        {"--level-frames", "0"}, {"--skill", "pro"},          {"--tries", "0"},
    };
    for (const auto& args : bad) {
        std::vector<std::string> command = {"bot"};
        command.insert(command.end(), args.begin(), args.end());
        play::RunResult r = play::RunRingfall(command, work.Path());
        EXPECT_EQ(r.exitCode, 2) << args[1];
        EXPECT_NE(r.err.find(args[0]), std::string::npos) << r.err;
    }
}

}  // namespace

namespace {

TEST(GameBench, ReportsItsFigures) {
    TempFolder work;
    play::RunResult r = play::RunCountingRingfall({"bench", "--level", "3"}, work.Path());
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    for (const char* figure : {"x real time", "tower build at a run start", "heap allocations of the game",
                               "the level again, after the next-level button: won", "in all of its play",
                               "pool Pool_Platform: peak"}) {
        EXPECT_NE(r.out.find(figure), std::string::npos) << figure << "\n" << r.out;
    }
}

// The game's own program keeps the standard operator new: its bench gives every figure but the heap
// allocations, and says where they are counted.
TEST(GameBench, TheGamesOwnProgramLeavesTheAllocationsOut) {
    TempFolder work;
    play::RunResult r = play::RunRingfall({"bench", "--level", "1"}, work.Path());
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("x real time"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("heap allocations of the game"), std::string::npos) << r.out;
    EXPECT_NE(
        r.out.find(
            "heap allocations: not counted by this program (ringfall_bench, built beside it, counts them)"),
        std::string::npos)
        << r.out;
}

// The figure after `figure` in the program's report, or -1 when the report lacks it.
long long FigureAfter(const std::string& out, const std::string& figure) {
    const size_t at = out.find(figure);
    return at == std::string::npos ? -1 : std::stoll(out.substr(at + figure.size()));
}

const char* const kShippedThemes[] = {"piano", "Glow01", "neonLight", "BasketBall01", "football01"};

// The second play of a level, after the next-level button, on warm pools: the game allocates nothing on the
// heap in all of it (the count leaves out the bot's own thinking), in every shipped theme (the themes that
// break their rings show break effects where the piano's fly apart). An exact count, so one new allocation
// a play shows.
TEST(GameBench, ASecondPlayOfALevelAllocatesNothing) {
    for (const char* theme : kShippedThemes) {
        SCOPED_TRACE(theme);
        TempFolder work;
        play::RunResult r =
            play::RunCountingRingfall({"bench", "--level", "10", "--theme", theme}, work.Path());
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        const std::string figure = "heap allocations of the game in all of its play: ";
        EXPECT_EQ(FigureAfter(r.out, figure), 0) << r.out;
    }
}

// Endless play past ring 200 allocates nothing in any shipped theme with seeds 1-3: the rings broken and the
// effects shown come from what the run start made. Football with seed 1 dies once past ring 200 and takes
// the tip mask's free continue, so the tap on the mask is counted too.
TEST(GameBot, EndlessPlayPastRing200AllocatesNothingInEveryTheme) {
    for (const char* theme : kShippedThemes) {
        for (const char* seed : {"1", "2", "3"}) {
            SCOPED_TRACE(std::string(theme) + " seed " + seed);
            TempFolder work;
            play::RunResult r = play::RunCountingRingfall(
                {"bot", "--endless", "400", "--seed", seed, "--theme", theme}, work.Path());
            ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
            EXPECT_EQ(FigureAfter(r.out, "heap allocations of the game after ring 200: "), 0) << r.out;
            if (std::string(theme) == "football01" && std::string(seed) == "1") {
                EXPECT_NE(r.out.find("1 continues used"), std::string::npos) << r.out;
            }
        }
    }
}

// An endless run allocates nothing in play once its pools have grown (after ring 200): an exact count, in
// the program that counts; the game's own program leaves the figure out.
TEST(GameBot, AnEndlessRunAllocatesNothingOnceWarm) {
    TempFolder work;
    const std::vector<std::string> args = {"bot", "--endless", "400"};
    play::RunResult r = play::RunCountingRingfall(args, work.Path());
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::string figure = "heap allocations of the game after ring 200: ";
    const size_t at = r.out.find(figure);
    ASSERT_NE(at, std::string::npos) << "the program does not count its allocations:\n" << r.out;
    EXPECT_EQ(std::stoll(r.out.substr(at + figure.size())), 0) << r.out.substr(at, 200);

    play::RunResult plain = play::RunRingfall(args, work.Path());
    EXPECT_EQ(plain.exitCode, 0) << plain.out << plain.err;
    EXPECT_EQ(plain.out.find("heap allocations"), std::string::npos) << plain.out;
}

// One endless run, entered through the HUD's game-type switch, with speed-up pick-ups on: the bot passes
// the rings asked for and the report says so.
TEST(GameBot, PlaysAnEndlessRunToTheRingsAskedFor) {
    TempFolder work;
    play::RunResult r = play::RunRingfall(
        {"bot", "--endless", "60", "--switch", "IsBornSpeedUpProp=true", "--trace", "trace.jsonl"},
        work.Path());
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("endless: 60 of 60 rings passed"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("pool Pool_Prop: peak"), std::string::npos) << r.out;
    const Trace trace = play::ReadTrace(work.Path() / "trace.jsonl");
    EXPECT_EQ(CountMessages(trace, "Messenger_ChangeGameType"), 1);
    EXPECT_GE(CountMessages(trace, "Messenger_PassPlatform"), 60);
}

}  // namespace
