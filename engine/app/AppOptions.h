#pragma once
// AppOptions: what the ringfall command was asked to do, from its command line:
//
//   ringfall [bot|bench] [options]
//
// Every command accepts the common options (AddCommonOptions). The bot and the benchmarks add options of
// their own through the `extra` hook of ParseAppOptions, so each command's table stays complete and
// anything outside it is an error.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/OptionParser.h"

namespace engine {

enum class AppCommand { Play, Bot, Bench };
enum class HostChoice { None, Dev };
enum class AbGroup { A, B };

const char* AppCommandName(AppCommand command);

struct AppOptions {
    static constexpr int64_t kMaxFrames = 100'000'000;  // about 19 days at 60 frames a second

    AppCommand command = AppCommand::Play;
    bool help = false;
    bool headless = false;
    std::optional<int> frames;
    uint64_t seed = 1;
    bool seedGiven = false;  // --seed was on the command line (a recorded script names its own seed)
    std::optional<std::filesystem::path> assets;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> input;
    std::optional<std::filesystem::path> trace;
    std::optional<std::filesystem::path> screenshot;
    HostChoice host = HostChoice::None;
    std::optional<AbGroup> ab;  // none: the host decides
    // The language of the game's texts, one of kLanguageCodes; none: the system's.
    std::optional<std::string> language;

    static constexpr std::string_view kLanguageCodes[] = {"en", "zh"};
    // `--switch NAME=true|false`, in the order given; the program knows which names exist.
    struct Switch {
        std::string name;
        bool value = false;
    };
    std::vector<Switch> switches;
    // `--theme NAME`: the look of the game scene; the program knows which names exist. None: its default.
    std::optional<std::string> theme;
};

// Lets a command add its own options to the parser, storing them wherever it likes.
using CommandOptionsHook = std::function<void(AppCommand, OptionParser&)>;

// Adds the options every command accepts, each writing into `options`.
void AddCommonOptions(OptionParser& parser, AppOptions& options);

// Reads "NAME=true" or "NAME=false" (also with ':' in place of '='); false with a reason otherwise.
bool ParseSwitchSetting(std::string_view text, AppOptions::Switch& out, std::string& error);

// Parses the arguments after the program name. On a usage error returns none with `error` set to a
// message that names the offending argument.
std::optional<AppOptions> ParseAppOptions(std::span<const std::string_view> args, std::string& error,
                                          const CommandOptionsHook& extra = {});

// The text of --help: usage, commands and every option of every command.
std::string AppHelpText(const CommandOptionsHook& extra = {});

}  // namespace engine
