/*
 * Turns the command line into AppOptions and builds the help text from the same option
 * definitions. ParseAppOptions takes an optional command word, fills an OptionParser with the
 * common options and those the caller's hook adds, and lets the parser's setters write into the
 * options. Checks that involve several options come after parsing, when their order on the command
 * line no longer matters. AppHelpText registers the same options again only to print them.
 */
#include "engine/app/AppOptions.h"

#include <array>

namespace engine {
namespace {

// The help lists the commands' own options in this order.
constexpr std::array<AppCommand, 3> kCommands = {AppCommand::Play, AppCommand::Bot, AppCommand::Bench};

// The setter keeps a reference to `out`, so the options object must outlive the parser that holds
// it. An empty value is refused, which catches an unset shell variable in quotes.
OptionParser::Setter PathSetter(std::optional<std::filesystem::path>& out) {
    return [&out](std::string_view value, std::string& error) {
        if (value.empty()) {
            error = "is not a path";
            return false;
        }
        out = std::filesystem::path(value);
        return true;
    };
}

// The returned parser holds references into `options`, so the caller must keep that object in
// place until parsing is done. The hook is told the command, so it can add options for that
// command alone.
OptionParser ParserFor(AppCommand command, AppOptions& options, const CommandOptionsHook& extra) {
    OptionParser parser;
    AddCommonOptions(parser, options);
    if (extra) extra(command, parser);
    return parser;
}

}  // namespace

const char* AppCommandName(AppCommand command) {
    switch (command) {
        case AppCommand::Play:
            return "play";
        case AppCommand::Bot:
            return "bot";
        case AppCommand::Bench:
            return "bench";
    }
    return "?";
}

void AddCommonOptions(OptionParser& parser, AppOptions& o) {
    parser.AddFlag("--help", "show this help and exit", [&o] { o.help = true; });
    parser.AddFlag("--headless", "run without window or audio (needs --frames when playing)",
                   [&o] { o.headless = true; });
    parser.AddValue("--frames", "N", "stop after N frames of 1/60 s (1 or more)",
                    [&o](std::string_view v, std::string& error) {
                        int64_t n = 0;
                        // The limit is checked on 64 bits before the value is narrowed to int.
                        if (!ParseWholeNumber(v, 1, AppOptions::kMaxFrames, n, error)) return false;
                        o.frames = static_cast<int>(n);
                        return true;
                    });
    parser.AddValue(
        "--seed", "N", "seed of the game's random numbers (default 1)",
        [&o](std::string_view v, std::string& error) {
            // Remembers that a seed was asked for, so that an explicit --seed 1 can be told from
            // the default of 1.
            o.seedGiven = true;
            return ParseUnsigned64(v, o.seed, error);
        });
    parser.AddValue("--assets", "DIR",
                    "asset folder (default: ./assets, else assets beside the build folder)",
                    PathSetter(o.assets));
    parser.AddValue("--data-dir", "DIR", "folder of the saved progress (default: $XDG_DATA_HOME/ringfall)",
                    PathSetter(o.dataDir));
    parser.AddValue("--input", "FILE", "scripted input, fed by frame number (see the README)",
                    PathSetter(o.input));
    parser.AddValue("--trace", "FILE", "write messages, analytics and settings writes as JSON lines",
                    PathSetter(o.trace));
    parser.AddValue("--screenshot", "FILE", "write a PNG of the last frame (playing: needs --frames N)",
                    PathSetter(o.screenshot));
    parser.AddValue("--host", "none|dev", "host application: none (fallback values) or dev (simulated ads)",
                    [&o](std::string_view v, std::string& error) {
                        static constexpr std::string_view kChoices[] = {"none", "dev"};
                        int i = 0;
                        if (!ParseChoice(v, kChoices, i, error)) return false;
                        // The index of the choice is cast straight to the enum, so the order of
                        // kChoices must match the order of HostChoice's values.
                        o.host = static_cast<HostChoice>(i);
                        return true;
                    });
    parser.AddValue("--lang", "en|zh", "language of the game's texts (default: the system locale's)",
                    [&o](std::string_view v, std::string& error) {
                        int i = 0;
                        // The index only serves the check; the code itself is what gets stored.
                        if (!ParseChoice(v, AppOptions::kLanguageCodes, i, error)) return false;
                        o.language = std::string(v);
                        return true;
                    });
    parser.AddValue("--ab", "A|B", "A/B test group the dev host reports",
                    [&o](std::string_view v, std::string& error) {
                        static constexpr std::string_view kChoices[] = {"A", "B"};
                        int i = 0;
                        if (!ParseChoice(v, kChoices, i, error)) return false;
                        // As with --host, the order of the choices must match the enum, here
                        // AbGroup.
                        o.ab = static_cast<AbGroup>(i);
                        return true;
                    });
    parser.AddValue("--theme", "NAME", "the look of the game scene (default piano; the names are in the README)",
                    [&o](std::string_view v, std::string& error) {
                        // Only an empty name is refused here; whether a theme of that name exists
                        // is not checked at this point.
                        if (v.empty()) {
                            error = "is not a theme name";
                            return false;
                        }
                        o.theme = std::string(v);
                        return true;
                    });
    parser.AddRepeatedValue("--switch", "NAME=true|false",
                            "set a feature switch for this run (repeatable; the names are in the README)",
                            [&o](std::string_view v, std::string& error) {
                                AppOptions::Switch setting;
                                if (!ParseSwitchSetting(v, setting, error)) return false;
                                // Settings are kept in the order given, and a name that is
                                // repeated gets an entry each time.
                                o.switches.push_back(setting);
                                return true;
                            });
}

bool ParseSwitchSetting(std::string_view text, AppOptions::Switch& out, std::string& error) {
    // Either "=" or ":" may separate the two parts, and the first one found counts. For
    // "fast:true" the name is "fast"; "a=b=true" is split after "a", and its value "b=true" is
    // refused.
    const size_t split = text.find_first_of("=:");
    const std::string_view value = split == std::string_view::npos ? std::string_view() : text.substr(split + 1);
    // A split at 0 means an empty name. The value must be exactly "true" or "false", so "1" and
    // "True" fail, and `out` is left untouched.
    if (split == 0 || split == std::string_view::npos || (value != "true" && value != "false")) {
        error = "is not NAME=true or NAME=false";
        return false;
    }
    out.name = std::string(text.substr(0, split));
    out.value = value == "true";
    return true;
}

// Returns nothing, with `error` set for the cases checked here, when the command line cannot be
// used.
std::optional<AppOptions> ParseAppOptions(std::span<const std::string_view> args, std::string& error,
                                          const CommandOptionsHook& extra) {
    AppOptions options;
    // Only the first argument can be a command. Without one the command is Play, which has no word
    // of its own: "play" is reported as unknown, and so is an empty argument.
    if (!args.empty() && !args[0].starts_with("-")) {
        if (args[0] == "bot") {
            options.command = AppCommand::Bot;
        } else if (args[0] == "bench") {
            options.command = AppCommand::Bench;
        } else {
            error = "unknown command '" + std::string(args[0]) + "' (the commands are bot and bench)";
            return std::nullopt;
        }
        // Drops the command word, so the parser sees only what follows it.
        args = args.subspan(1);
    }
    OptionParser parser = ParserFor(options.command, options, extra);
    if (!parser.Parse(args, error)) return std::nullopt;
    // Help is answered before the checks below, so --headless --help is not refused for the lack
    // of --frames.
    if (options.help) return options;
    // A headless game has no window to close, so it needs a frame count to end. The bot and the
    // benchmarks are exempt.
    if (options.command == AppCommand::Play && options.headless && !options.frames) {
        error = "a headless run needs --frames N";
        return std::nullopt;
    }
    // The bot's runs end by themselves: with --screenshot it shoots the last frame it played.
    if (options.command == AppCommand::Play && options.screenshot && !options.frames) {
        error = "--screenshot needs --frames N (the shot is of the last frame)";
        return std::nullopt;
    }
    return options;
}

std::string AppHelpText(const CommandOptionsHook& extra) {
    std::string text =
        "Ringfall: drag sideways to turn the tower and drop the ball through the gaps.\n"
        "\n"
        "Usage:\n"
        "  ringfall [options]          play (in a window, or headless with --headless --frames N)\n"
        "  ringfall bot [options]      let the autoplayer play\n"
        "  ringfall bench [options]    run the whole-game benchmarks\n"
        "\n"
        "Options of every command:\n";
    // Gives the setters something to refer to. Nothing is parsed here, so its values do not
    // matter.
    AppOptions scratch;
    OptionParser common;
    AddCommonOptions(common, scratch);
    text += common.Help();
    for (AppCommand command : kCommands) {
        // Without a hook no command has options of its own, and the common ones are already in the
        // text.
        if (!extra) break;
        // A fresh parser for each command keeps the common options out of its section.
        OptionParser own;
        extra(command, own);
        std::string help = own.Help();
        // A command for which the hook added nothing gets no heading.
        if (help.empty()) continue;
        text += "\nOptions of " + std::string(AppCommandName(command)) + ":\n" + help;
    }
    text += "\nExit status: 0 done, 1 the run failed, 2 the command line is wrong.\n";
    return text;
}

}  // namespace engine
