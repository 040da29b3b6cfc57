#pragma once
// CommandLine: what the ringfall program was asked to do, from its command line:
//
//   ringfall [bot|bench] [options]
//
// Every command accepts the common options; playing adds --record and --script-time, the bot and the
// benchmarks add their own, so each command's table is complete and anything outside it is an error (exit
// status 2).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/bot/BotSession.h"
#include "game/bot/GameBench.h"

enum class AppCommand { Play, Bot, Bench };
enum class HostChoice { None, Dev };
enum class AbGroup { A, B };

const char* AppCommandName(AppCommand command);

struct AppOptions {
    static constexpr int64_t kMaxFrames = 100'000'000;  // about 19 days at 60 frames a second
    // The languages of --lang, as ParseLanguageCode knows them.
    static constexpr std::string_view kLanguageCodes[] = {"en", "zh"};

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
    // `--scene-scale F`: the 3D scene's share of the frame's resolution on each side. None: the renderer's
    // default in a window, full size in a headless screenshot.
    std::optional<float> sceneScale;
    HostChoice host = HostChoice::None;
    std::optional<AbGroup> ab;            // none: the host decides
    std::optional<std::string> language;  // one of kLanguageCodes; none: the system's
    // `--switch NAME=true|false`, in the order given; ResolveSwitches checks them against the game's.
    std::vector<SwitchText> switches;
    // `--theme NAME`: the look of the game scene; the program knows which names exist. None: its default.
    std::optional<std::string> theme;
    // `--scene change`: start in the theme pick scene, which goes on to the game scene in the theme picked.
    bool themePick = false;

    std::optional<std::filesystem::path> record;  // play: --record FILE
    bool scriptTime = false;  // play: --script-time, window frames last the input script's time
    BotOptions bot;           // bot: its own options (the common ones are copied in later)
    GameBenchOptions bench;   // bench: its own options
};

// Parses the arguments after the program name. On a usage error returns none with `error` set to a
// message that names the offending option or argument.
std::optional<AppOptions> ParseCommandLine(std::span<const std::string_view> args, std::string& error);

// The text of --help: usage, commands and every option of every command.
std::string CommandLineHelp();
