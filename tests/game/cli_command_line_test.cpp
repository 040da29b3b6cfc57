// The ringfall command line, valid and not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/cli/CommandLine.h"

namespace {

// Wraps ParseCommandLine so that a test can pass its arguments as a braced list of literals. The
// list holds only what follows the program's name. On refusal the result is empty and `error`
// carries the message.
std::optional<AppOptions> Parse(const std::vector<std::string_view>& args, std::string& error) {
    return ParseCommandLine(args, error);
}

// An empty list is a valid command line. ASSERT guards the reads below it, because reading through
// an empty optional is undefined.
TEST(CommandLine, NothingGivenMeansPlayInAWindowWithDefaults) {
    std::string error;
    auto o = Parse({}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->command, AppCommand::Play);
    EXPECT_FALSE(o->headless);
    EXPECT_FALSE(o->help);
    // Zero frames is refused as out of range, so a false value here can only mean that --frames
    // was not given.
    EXPECT_FALSE(o->frames);
    EXPECT_EQ(o->seed, 1u);
    EXPECT_FALSE(o->assets || o->dataDir || o->input || o->trace || o->screenshot || o->ab || o->sceneScale);
    EXPECT_EQ(o->host, HostChoice::None);
}

TEST(CommandLine, ValidCommandLines) {
    struct Case {
        std::vector<std::string_view> args;
        // The predicate looks only at the fields its row is about. A side effect on another option
        // would go unnoticed by that row.
        std::function<bool(const AppOptions&)> check;
        const char* what;
    };
    // The rows pin the accepted limits (1 and 100000000 frames, seeds 0 and 2^64 - 1), both
    // spellings (`--name value` and `--name=value`) and free order among options. They also show
    // when a headless run may leave out --frames: with --help, or under bench. The scales 0.5 and
    // 1 are exact in binary, so comparing floats with == is sound here.
    const Case cases[] = {
        {{"--help"}, [](const AppOptions& o) { return o.help; }, "help"},
        {{"--headless", "--help"}, [](const AppOptions& o) { return o.help; }, "help needs no frames"},
        {{"--headless", "--frames", "60"},
         [](const AppOptions& o) { return o.headless && o.frames == 60; },
         "headless run"},
        {{"--frames=1", "--headless"}, [](const AppOptions& o) { return o.frames == 1; }, "name=value"},
        {{"--frames", "100000000", "--headless"},
         [](const AppOptions& o) { return o.frames == 100000000; },
         "most frames"},
        {{"--frames", "5"},
         [](const AppOptions& o) { return !o.headless && o.frames == 5; },
         "window frames"},
        {{"--seed", "0"}, [](const AppOptions& o) { return o.seed == 0; }, "seed 0"},
        {{"--seed", "18446744073709551615"},
         [](const AppOptions& o) { return o.seed == UINT64_MAX; },
         "largest seed"},
        {{"--assets", "a", "--data-dir", "d", "--input", "i.txt", "--trace", "t.jsonl", "--screenshot",
          "s.png", "--frames", "3"},
         [](const AppOptions& o) {
             return o.assets == "a" && o.dataDir == "d" && o.input == "i.txt" && o.trace == "t.jsonl" &&
                    o.screenshot == "s.png";
         },
         "paths"},
        {{"--host", "dev", "--ab", "B"},
         [](const AppOptions& o) { return o.host == HostChoice::Dev && o.ab == AbGroup::B; },
         "host and group"},
        {{"--host=none", "--ab=A"},
         [](const AppOptions& o) { return o.host == HostChoice::None && o.ab == AbGroup::A; },
         "host none"},
        {{"bot", "--seed", "7"},
         [](const AppOptions& o) { return o.command == AppCommand::Bot && o.seed == 7; },
         "bot"},
        {{"--scene-scale", "0.5"},
         [](const AppOptions& o) { return o.sceneScale == 0.5f; },
         "scene at half of each side"},
        {{"bot", "--scene-scale=1"}, [](const AppOptions& o) { return o.sceneScale == 1.0f; }, "bot's shot"},
        {{"bench", "--headless"},
         [](const AppOptions& o) { return o.command == AppCommand::Bench && o.headless; },
         "bench needs no frames"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto o = Parse(c.args, error);
        // A refused row ends the whole test, since the predicate below needs a parsed value. Rows
        // after it are then not tried.
        ASSERT_TRUE(o) << c.what << ": " << error;
        EXPECT_TRUE(c.check(*o)) << c.what;
    }
}

// Messages are compared whole, so rewording one in the parser means changing its row here.
TEST(CommandLine, UsageErrorsNameTheArgument) {
    struct Case {
        std::vector<std::string_view> args;
        const char* expected;
    };
    // Several rows fix how the parser chooses between errors. A word starting with `--` is not
    // taken as a value, so `--frames --headless` lacks one, while `-5` is taken and found out of
    // range. A number too big for 64 bits, such as 99999999999999999999, is still reported as out
    // of range and not as malformed. A command counts only as the first argument, so `bot` after
    // `--seed 1` is unexpected. With two mistakes, as in `--frobnicate --frames 0`, the leftmost
    // is reported.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--frobnicate=3"}, "unknown option '--frobnicate'"},
        {{"-h"}, "unexpected argument '-h'"},
        {{"--headless", "--frames", "60", "extra"}, "unexpected argument 'extra'"},
        {{"play"}, "unknown command 'play' (the commands are bot and bench)"},
        {{"--seed", "1", "bot"}, "unexpected argument 'bot'"},
        {{"--headless"}, "a headless run needs --frames N"},
        {{"--screenshot", "s.png"}, "--screenshot needs --frames N (the shot is of the last frame)"},
        {{"--frames"}, "option --frames needs a value: --frames N"},
        {{"--frames", "--headless"}, "option --frames needs a value: --frames N"},
        {{"--input"}, "option --input needs a value: --input FILE"},
        {{"--frames", "0"}, "option --frames: '0' is out of range (1 to 100000000)"},
        {{"--frames", "-5"}, "option --frames: '-5' is out of range (1 to 100000000)"},
        {{"--frames", "100000001"}, "option --frames: '100000001' is out of range (1 to 100000000)"},
        {{"--frames", "99999999999999999999"},
         "option --frames: '99999999999999999999' is out of range (1 to 100000000)"},
        {{"--frames", "ten"}, "option --frames: 'ten' is not a whole number"},
        {{"--frames", "10x"}, "option --frames: '10x' is not a whole number"},
        {{"--frames="}, "option --frames: '' is not a whole number"},
        {{"--frames", "1", "2"}, "unexpected argument '2'"},
        {{"--frames", "1", "--frames"}, "option --frames needs a value: --frames N"},
        {{"--"}, "unexpected argument '--'"},
        {{"-"}, "unexpected argument '-'"},
        {{"--headless", "--headless"}, "option --headless is given twice"},
        {{"--frobnicate", "--frames", "0"}, "unknown option '--frobnicate'"},
        {{"--seed", "-1"}, "option --seed: '-1' is not a whole number from 0 to 18446744073709551615"},
        {{"--seed", "18446744073709551616"},
         "option --seed: '18446744073709551616' is out of range (0 to "
         "18446744073709551615)"},
        {{"--host", "phone"}, "option --host: 'phone' is not one of none or dev"},
        {{"--ab", "a"}, "option --ab: 'a' is not one of A or B"},
        {{"--trace="}, "option --trace: '' is not a path"},
        {{"--trace", ""}, "option --trace: '' is not a path"},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"--seed", "1", "--seed", "2"}, "option --seed is given twice"},
        {{"--scene-scale", "0.2"}, "option --scene-scale: '0.2' is not a number from 0.25 to 1"},
        {{"--scene-scale", "2"}, "option --scene-scale: '2' is not a number from 0.25 to 1"},
        {{"--scene-scale", "half"}, "option --scene-scale: 'half' is not a number from 0.25 to 1"},
    };
    for (const Case& c : cases) {
        // A new string for each row keeps a message from an earlier row from satisfying this one.
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.expected;
        EXPECT_EQ(error, c.expected);
    }
}

// Options belong to a command, apart from shared ones such as --seed, which bot takes along with
// its own.
TEST(CommandLine, EachCommandHasItsOwnOptions) {
    // The same string serves all the calls below, so these checks also require a refusal to
    // replace the old message and not append to it.
    std::string error;
    auto bot = Parse({"bot", "--levels", "3-12", "--fresh", "--skill=novice", "--tries", "5", "--seed", "3",
                      "--screen", "1080x2400", "--continue", "never", "--mistakes=2"},
                     error);
    ASSERT_TRUE(bot) << error;
    // The one argument `3-12` fills two fields, 3 as the first level and 12 as the last.
    EXPECT_EQ(bot->bot.firstLevel, 3);
    EXPECT_EQ(bot->bot.lastLevel, 12);
    EXPECT_TRUE(bot->bot.fresh);
    EXPECT_EQ(bot->bot.skill, PlayerSkill::Level::Novice);
    EXPECT_EQ(bot->bot.tries, 5);
    // In `1080x2400` the height is the second number. The width is not checked here.
    EXPECT_EQ(bot->bot.screenHeight, 2400);
    EXPECT_EQ(bot->bot.continues, BotOptions::Continue::Never);
    EXPECT_EQ(bot->bot.mistakes, 2);
    EXPECT_EQ(bot->seed, 3u);

    auto bench = Parse({"bench", "--level", "7"}, error);
    ASSERT_TRUE(bench) << error;
    EXPECT_EQ(bench->bench.level, 7);
    // With no command word the line is for play, which is why --record is accepted here and
    // refused after `bot` below.
    auto play = Parse({"--record", "run.txt"}, error);
    ASSERT_TRUE(play) << error;
    EXPECT_EQ(play->record, "run.txt");

    // Another command's option is unknown here.
    const std::vector<std::string_view> refused[] = {
        {"--levels", "12"}, {"bench", "--fresh"}, {"bot", "--record", "r"}};
    // Paired with `refused` by index. The loop takes its length from `refused`, so a row added
    // there needs its message here, or the loop reads past the end.
    const char* expected[] = {"unknown option '--levels'", "unknown option '--fresh'",
                              "unknown option '--record'"};
    for (size_t i = 0; i < std::size(refused); ++i) {
        EXPECT_FALSE(Parse(refused[i], error));
        EXPECT_EQ(error, expected[i]);
    }
    // The rule against repeats covers a command's own options as well as the shared ones.
    EXPECT_FALSE(Parse({"bot", "--fresh", "--fresh"}, error));
    EXPECT_EQ(error, "option --fresh is given twice");
    EXPECT_FALSE(Parse({"bot", "--screen", "1080"}, error));
    EXPECT_EQ(error, "option --screen: '1080' is not a screen size like 1080x2400 (each side 1 to 16384)");

    std::string help = CommandLineHelp();
    // Each search spans the heading, the line break and the indented first option, so it fails if
    // another option is listed first or the indent changes.
    EXPECT_NE(help.find("Options of bot:\n  --levels A-B"), std::string::npos) << help;
    EXPECT_NE(help.find("Options of bench:\n  --level N"), std::string::npos) << help;
    EXPECT_NE(help.find("Options of play:\n  --record FILE"), std::string::npos) << help;
}

// Unlike the other options tried twice in these tests, --switch may repeat, and each use appends
// an entry.
TEST(CommandLine, SwitchesAreReadInTheOrderGivenAndMayRepeat) {
    std::string error;
    // The name and its value may be joined by `=` or `:`. In `--switch=IsEndlessEnable:false` the
    // `=` ends the option's name and the colon splits the rest.
    auto o = Parse({"--switch", "IsShowStave=true", "--switch=IsEndlessEnable:false"}, error);
    ASSERT_TRUE(o) << error;
    ASSERT_EQ(o->switches.size(), 2u);
    EXPECT_EQ(o->switches[0].name, "IsShowStave");
    EXPECT_TRUE(o->switches[0].value);
    EXPECT_EQ(o->switches[1].name, "IsEndlessEnable");
    EXPECT_FALSE(o->switches[1].value);
    // Only the words true and false are accepted. The message quotes the whole argument, not just
    // the `yes`.
    EXPECT_FALSE(Parse({"--switch", "IsShowStave=yes"}, error));
    EXPECT_EQ(error, "option --switch: 'IsShowStave=yes' is not NAME=true or NAME=false");
}

// Each word is looked for on its own anywhere in the text, so the order of the help is not fixed
// here. An option added to the parser must be added to this list to be covered.
TEST(CommandLine, HelpListsEveryCommandAndOption) {
    std::string help = CommandLineHelp();
    for (const char* word :
         {"ringfall bot", "ringfall bench", "--help", "--headless", "--frames N", "--seed N", "--assets DIR",
          "--data-dir DIR", "--input FILE", "--trace FILE", "--screenshot FILE", "--scene-scale F",
          "--host none|dev", "--ab A|B", "Exit status"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word << " missing from\n" << help;
    }
}

}  // namespace
