// AppOptions: the ringfall command line, valid and not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"

namespace {

using engine::AppCommand;
using engine::AppOptions;

// Without a hook the parser knows only the options shared by all commands. The error text is
// passed back through the caller's string.
std::optional<AppOptions> Parse(const std::vector<std::string_view>& args, std::string& error,
                                const engine::CommandOptionsHook& extra = {}) {
    return engine::ParseAppOptions(args, error, extra);
}

TEST(AppOptions, NothingGivenMeansPlayInAWindowWithDefaults) {
    std::string error;
    auto o = Parse({}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->command, AppCommand::Play);
    EXPECT_FALSE(o->headless);
    EXPECT_FALSE(o->help);
    EXPECT_FALSE(o->frames);
    EXPECT_EQ(o->seed, 1u);
    // These are tested for being set, not for their value, so a default filled in by the parser
    // would fail here.
    EXPECT_FALSE(o->assets || o->dataDir || o->input || o->trace || o->screenshot || o->ab);
    EXPECT_EQ(o->host, engine::HostChoice::None);
}

TEST(AppOptions, ValidCommandLines) {
    struct Case {
        std::vector<std::string_view> args;
        std::function<bool(const AppOptions&)> check;
        const char* what;
    };
    // The cases sit on the edges of the rules: help lifts the need for --frames in a headless run,
    // and so does bench. Both limits of the seed are tried, up to 18446744073709551615, which is
    // the largest 64-bit value, as is the highest frame count allowed. Options are accepted in any
    // order and as either "--name value" or "--name=value".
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
         [](const AppOptions& o) { return o.host == engine::HostChoice::Dev && o.ab == engine::AbGroup::B; },
         "host and group"},
        {{"--host=none", "--ab=A"},
         [](const AppOptions& o) { return o.host == engine::HostChoice::None && o.ab == engine::AbGroup::A; },
         "host none"},
        {{"bot", "--seed", "7"},
         [](const AppOptions& o) { return o.command == AppCommand::Bot && o.seed == 7; },
         "bot"},
        {{"bench", "--headless"},
         [](const AppOptions& o) { return o.command == AppCommand::Bench && o.headless; },
         "bench needs no frames"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto o = Parse(c.args, error);
        // Stops at the first line that is refused, because the check below dereferences the
        // result.
        ASSERT_TRUE(o) << c.what << ": " << error;
        EXPECT_TRUE(c.check(*o)) << c.what;
    }
}

// The whole message is compared, so its wording, the quoted argument and the limits are all fixed
// by these cases. A change to the text of an error has to be made here too.
TEST(AppOptions, UsageErrorsNameTheArgument) {
    struct Case {
        std::vector<std::string_view> args;
        const char* expected;
    };
    // Some pairs show where one rule ends and the next begins. A command counts only as the first
    // argument, so "bot" after --seed is unexpected, while "play" in first place is an unknown
    // command. "--headless" after --frames is not taken as its value, but "-5" is, and then fails
    // the range. A negative frame count is out of range, whereas a negative seed is not a whole
    // number at all, as seeds have no sign. Twenty nines do not fit 64 bits and still have to be
    // reported as out of range, not as bad text.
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
        {{"--seed", "-1"}, "option --seed: '-1' is not a whole number from 0 to 18446744073709551615"},
        {{"--seed", "18446744073709551616"},
         "option --seed: '18446744073709551616' is out of range (0 to "
         "18446744073709551615)"},
        {{"--host", "phone"}, "option --host: 'phone' is not one of none or dev"},
        {{"--ab", "a"}, "option --ab: 'a' is not one of A or B"},
        {{"--trace="}, "option --trace: '' is not a path"},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"--seed", "1", "--seed", "2"}, "option --seed is given twice"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left by the case before cannot satisfy the
        // comparison.
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.expected;
        EXPECT_EQ(error, c.expected);
    }
}

TEST(AppOptions, ACommandCanAddItsOwnOptions) {
    int games = 0;
    // The hook is told which command is being parsed and adds options to that command's parser. It
    // captures games by reference, so games must live as long as the hook is in use.
    engine::CommandOptionsHook extra = [&games](AppCommand command, engine::OptionParser& parser) {
        // Adding nothing for the other commands is what makes --games an unknown option for them.
        if (command != AppCommand::Bot) return;
        parser.AddValue("--games", "N", "games the bot plays",
                        [&games](std::string_view v, std::string& error) {
                            int64_t n = 0;
                            // ParseWholeNumber checks the limits and fills in the error, so the
                            // callback only has to pass the failure on. With at most 1000 let
                            // through, the value fits the int below.
                            if (!engine::ParseWholeNumber(v, 1, 1000, n, error)) return false;
                            games = static_cast<int>(n);
                            return true;
                        });
    };
    std::string error;
    // The command's own option is mixed with a shared one, to show that both go through the same
    // parser.
    ASSERT_TRUE(Parse({"bot", "--games", "12", "--seed", "3"}, error, extra)) << error;
    EXPECT_EQ(games, 12);
    // No command means Play, for which the hook adds nothing.
    EXPECT_FALSE(Parse({"--games", "12"}, error, extra));
    EXPECT_EQ(error, "unknown option '--games'");
    // Bench is a command like bot, but the hook skips it, so the same message is expected.
    EXPECT_FALSE(Parse({"bench", "--games", "12"}, error, extra));
    EXPECT_EQ(error, "unknown option '--games'");

    // The help text is built with the same hook, so an option added for parsing also appears in
    // the help. A command for which the hook adds nothing gets no heading, as bench shows.
    std::string help = engine::AppHelpText(extra);
    EXPECT_NE(help.find("Options of bot:\n  --games N"), std::string::npos) << help;
    EXPECT_EQ(help.find("Options of bench"), std::string::npos) << help;
}

TEST(AppOptions, HelpListsEveryCommandAndOption) {
    // Built without a hook, so only the built-in commands and options are expected.
    std::string help = engine::AppHelpText();
    for (const char* word : {"ringfall bot", "ringfall bench", "--help", "--headless", "--frames N",
                             "--seed N", "--assets DIR", "--data-dir DIR", "--input FILE", "--trace FILE",
                             "--screenshot FILE", "--host none|dev", "--ab A|B", "Exit status"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word << " missing from\n" << help;
    }
}

}  // namespace
