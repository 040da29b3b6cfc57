/*
 * Turns the program's arguments into an AppOptions and writes the help text, both from the same
 * option tables. An optional leading command word picks the command, then the common options and
 * that command's own are registered, each with a setter that checks its value and writes straight
 * into the options. The table then runs over the remaining arguments, and only after that are
 * rules between options checked, since they need every value in place. Setters hold references to
 * the options they fill, so that object has to outlive the table. Failures come back as an empty
 * result with the reason in `error`.
 */
#include "game/cli/CommandLine.h"

#include <array>

#include "engine/render/SceneScale.h"
#include "game/cli/OptionTable.h"
#include "game/cli/OptionValues.h"

namespace {

namespace fs = std::filesystem;

// The help prints one section for each command listed here, in this order. A new command left out
// would have its options missing from the help, even if the parser accepted them.
constexpr std::array<AppCommand, 3> kCommands = {AppCommand::Play, AppCommand::Bot, AppCommand::Bench};

// The returned setter outlives this call, but `out` is itself a reference, so the capture refers
// to the caller's field and not to anything local. That field must stay where it is for as long as
// the table may run the setter.
OptionTable::Setter PathSetter(std::optional<fs::path>& out) {
    return [&out](std::string_view value, std::string& error) {
        // An empty value is turned down so that a filled optional means a real path was given.
        // Whether the path exists is not checked here.
        if (value.empty()) {
            error = "is not a path";
            return false;
        }
        out = fs::path(value);
        return true;
    };
}

// A whole number from `min` to `max` into `out`.
template <typename Int>
OptionTable::Setter NumberSetter(int64_t min, int64_t max, Int& out) {
    // The limits are copied because they are parameters that end with the call, while `out` is
    // captured by reference so that the number lands in the caller's field.
    return [min, max, &out](std::string_view value, std::string& error) {
        int64_t n = 0;
        if (!ParseWholeNumber(value, min, max, n, error)) return false;
        // Nothing is lost in this cast as long as the caller's `min` and `max` fit `Int`. With
        // --tries, for example, 1 to 1000 fits easily; a wider limit needs a look at the field's
        // type first.
        out = static_cast<Int>(n);
        return true;
    };
}

// Registers what every command takes. The setters keep references into `o`, so it must be neither
// moved nor destroyed before the table has finished parsing.
void AddCommonOptions(OptionTable& table, AppOptions& o) {
    table.AddFlag("--help", "show this help and exit", [&o] { o.help = true; });
    table.AddFlag("--headless", "run without window or audio (needs --frames when playing)",
                  [&o] { o.headless = true; });
    table.AddValue("--frames", "N", "stop after N frames of 1/60 s (1 or more)",
                   [&o](std::string_view v, std::string& error) {
                       int64_t n = 0;
                       if (!ParseWholeNumber(v, 1, AppOptions::kMaxFrames, n, error)) return false;
                       // The value is at least 1, so a frame count that was given is never zero.
                       // The cast relies on kMaxFrames fitting an int.
                       o.frames = static_cast<int>(n);
                       return true;
                   });
    table.AddValue("--seed", "N", "seed of the game's random numbers (default 1)",
                   [&o](std::string_view v, std::string& error) {
                       // Records that the option was present, which the seed alone cannot tell:
                       // `--seed 1` gives the same number as the default.
                       o.seedGiven = true;
                       return ParseUnsigned64(v, o.seed, error);
                   });
    table.AddValue("--assets", "DIR", "asset folder (default: ./assets, else assets beside the build folder)",
                   PathSetter(o.assets));
    table.AddValue("--data-dir", "DIR", "folder of the saved progress (default: $XDG_DATA_HOME/ringfall)",
                   PathSetter(o.dataDir));
    table.AddValue("--input", "FILE", "scripted input, fed by frame number (see the README)",
                   PathSetter(o.input));
    table.AddValue("--trace", "FILE", "write messages, analytics and settings writes as JSON lines",
                   PathSetter(o.trace));
    table.AddValue("--screenshot", "FILE", "write a PNG of the last frame (playing: needs --frames N)",
                   PathSetter(o.screenshot));
    table.AddValue("--scene-scale", "F",
                   "draw the 3D scene at F (0.25 to 1) of the frame's width and height, stretched under the "
                   "full-size UI (default: 1 on a GPU; on a software rasteriser no more than about 540x960 "
                   "pixels, 0.5 at 1080x1920; headless screenshots 1)",
                   [&o](std::string_view v, std::string& error) {
                       o.sceneScale = engine::ParseSceneScale(v);
                       // The parsed result goes into the field first and doubles as the verdict:
                       // an empty optional means the text was refused.
                       if (!o.sceneScale) error = "is not a number from 0.25 to 1";
                       return o.sceneScale.has_value();
                   });
    table.AddValue("--host", "none|dev", "host application: none (fallback values) or dev (simulated ads)",
                   [&o](std::string_view v, std::string& error) {
                       static constexpr std::string_view kChoices[] = {"none", "dev"};
                       int i = 0;
                       if (!ParseChoice(v, kChoices, i, error)) return false;
                       // The index of the matched word becomes the enum value, so kChoices must
                       // keep the order of HostChoice: "none" gives 0 and "dev" gives 1.
                       // Reordering either one alone would silently swap the hosts.
                       o.host = static_cast<HostChoice>(i);
                       return true;
                   });
    table.AddValue("--lang", "en|zh", "language of the game's texts (default: the system locale's)",
                   [&o](std::string_view v, std::string& error) {
                       int i = 0;
                       if (!ParseChoice(v, AppOptions::kLanguageCodes, i, error)) return false;
                       // Here the index only proves that the code is in the list; the text itself
                       // is kept. The accepted codes come from kLanguageCodes, but the "en|zh" in
                       // the help is written by hand and has to be changed along with it.
                       o.language = std::string(v);
                       return true;
                   });
    table.AddValue("--ab", "A|B", "A/B test group the dev host reports",
                   [&o](std::string_view v, std::string& error) {
                       static constexpr std::string_view kChoices[] = {"A", "B"};
                       int i = 0;
                       if (!ParseChoice(v, kChoices, i, error)) return false;
                       // As with the host, the position in kChoices is the enum value, so "A" has
                       // to stay at AbGroup's 0 and "B" at its 1.
                       o.ab = static_cast<AbGroup>(i);
                       return true;
                   });
    table.AddValue("--theme", "NAME",
                   "the look of the game scene (default piano; the names are in the README)",
                   [&o](std::string_view v, std::string& error) {
                       if (v.empty()) {
                           error = "is not a theme name";
                           return false;
                       }
                       // Only an empty name is refused here; a name that matches no theme still
                       // gets through the parse.
                       o.theme = std::string(v);
                       return true;
                   });
    table.AddValue("--scene", "game|change",
                   "the scene to start in: the game (default) or the theme pick, which goes on to the game",
                   [&o](std::string_view v, std::string& error) {
                       static constexpr std::string_view kChoices[] = {"game", "change"};
                       int i = 0;
                       if (!ParseChoice(v, kChoices, i, error)) return false;
                       // Index 1 is "change"; an explicit "game" sets the flag to false.
                       o.themePick = i == 1;
                       return true;
                   });
    table.AddRepeatedValue("--switch", "NAME=true|false",
                           "set a feature switch for this run (repeatable; the names are in the README)",
                           [&o](std::string_view v, std::string& error) {
                               SwitchText setting;
                               if (!ParseSwitchSetting(v, setting, error)) return false;
                               // Settings are appended in command line order and duplicates are
                               // kept, so `--switch X=true --switch X=false` leaves two entries
                               // for the reader of the list to settle.
                               o.switches.push_back(setting);
                               return true;
                           });
}

void AddPlayOptions(OptionTable& table, AppOptions& o) {
    table.AddValue("--record", "FILE",
                   "write what the player does as an input script, to replay with --input",
                   PathSetter(o.record));
    table.AddFlag("--script-time",
                  "in a window, frames last the --input script's time (1/60 s or its dt), not the real time",
                  [&o] { o.scriptTime = true; });
}

void AddBenchOptions(OptionTable& table, AppOptions& o) {
    table.AddValue("--level", "N", "story level the bench plays (default 20)",
                   [&o](std::string_view value, std::string& error) {
                       // A throwaway BotOptions lets the bench share the bot's level parser. Only
                       // the first level is taken from it, and the bot's own options in `o` stay
                       // untouched.
                       BotOptions range;
                       if (!ParseLevelRange(std::string(value), range, error)) return false;
                       o.bench.level = range.firstLevel;
                       return true;
                   });
}

void AddBotOptions(OptionTable& table, BotOptions& bot) {
    table.AddValue("--levels", "A-B",
                   "story levels the bot plays, one after the other in one session (default 1)",
                   [&bot](std::string_view value, std::string& error) {
                       return ParseLevelRange(std::string(value), bot, error);
                   });
    table.AddFlag("--fresh", "play each level once from a fresh data folder, to its first death or win",
                  [&bot] { bot.fresh = true; });
    table.AddValue("--continue", "always|never",
                   "on the fail screen: watch the video when one is offered (default), or restart",
                   [&bot](std::string_view value, std::string& error) {
                       static constexpr std::string_view kChoices[] = {"always", "never"};
                       int i = 0;
                       if (!ParseChoice(value, kChoices, i, error)) return false;
                       // Index 0 is "always", the first entry of kChoices.
                       bot.continues = i == 0 ? BotOptions::Continue::Always : BotOptions::Continue::Never;
                       return true;
                   });
    table.AddValue("--level-frames", "N",
                   "frames a level may take before it counts as lost (default 36000, ten minutes)",
                   NumberSetter(1, 100'000'000, bot.maxFramesPerLevel));
    table.AddValue("--screen", "WxH", "the screen size in pixels the game lays out for (default 1080x1920)",
                   [&bot](std::string_view value, std::string& error) {
                       return ParseScreenSize(value, bot.screenWidth, bot.screenHeight, error);
                   });
    table.AddValue("--skill", "novice|casual|expert",
                   "the player the bot plays as (default expert, the bot's own play)",
                   [&bot](std::string_view value, std::string& error) {
                       static constexpr std::string_view kChoices[] = {"novice", "casual", "expert"};
                       int i = 0;
                       if (!ParseChoice(value, kChoices, i, error)) return false;
                       // The result is dereferenced without a check, so every word in kChoices
                       // must be one that PlayerSkill::Parse knows. Add a new skill there before
                       // listing it here.
                       bot.skill = *PlayerSkill::Parse(kChoices[i]);
                       return true;
                   });
    table.AddValue("--tries", "N",
                   "with --fresh: runs of each level, each a new game, until one is won (default 1)",
                   NumberSetter(1, 1000, bot.tries));
    table.AddValue("--endless", "RINGS", "play one endless run until RINGS rings are passed or the run ends",
                   NumberSetter(1, 10'000'000, bot.endlessRings));
    // Zero is allowed, unlike for --tries and --endless, so the default can also be spelled out.
    table.AddValue("--mistakes", "N", "let the ball land on a hazard N times on purpose (default 0)",
                   NumberSetter(0, 1000, bot.mistakes));
}

// The options of `command` beyond the common ones.
void AddCommandOptions(AppCommand command, OptionTable& table, AppOptions& o) {
    // There is no default case, so compilers that warn about unhandled enum values can point here
    // when a command is added.
    switch (command) {
        case AppCommand::Play:
            return AddPlayOptions(table, o);
        case AppCommand::Bot:
            return AddBotOptions(table, o.bot);
        case AppCommand::Bench:
            return AddBenchOptions(table, o);
    }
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
    // Reached only by a value that is none of the enumerators; it also gives the function a result
    // on every path.
    return "?";
}

// On failure the result is empty and `error` holds the reason. A result with `help` set has
// skipped the checks between options, so the caller must look at `help` before relying on them.
std::optional<AppOptions> ParseCommandLine(std::span<const std::string_view> args, std::string& error) {
    AppOptions options;
    // The command word counts only as the first argument: in `--seed 5 bot` the word is left to
    // the option table. An empty first argument does not start with a dash either, so it is
    // reported as an unknown command.
    if (!args.empty() && !args[0].starts_with("-")) {
        if (args[0] == "bot") {
            options.command = AppCommand::Bot;
        } else if (args[0] == "bench") {
            options.command = AppCommand::Bench;
        } else {
            // Play has no word of its own: it is what runs when the word is left out, so `ringfall
            // play` ends up here too.
            error = "unknown command '" + std::string(args[0]) + "' (the commands are bot and bench)";
            return std::nullopt;
        }
        // The table should see options only, so the word is dropped once it has been understood.
        args = args.subspan(1);
    }
    // Declared after `options`, so it is destroyed first and its setters never outlive what they
    // refer to.
    OptionTable table;
    AddCommonOptions(table, options);
    // Needs the command settled above. Only that command's options are registered, so --record,
    // for instance, is not in the table of a bot run.
    AddCommandOptions(options.command, table, options);
    if (!table.Parse(args, error)) return std::nullopt;
    // Help comes before the checks below, so `--headless --help` shows the help and does not
    // complain about --frames. The arguments must still have parsed.
    if (options.help) return options;
    // Limited to play: bot and bench may run headless without a frame count.
    if (options.command == AppCommand::Play && options.headless && !options.frames) {
        error = "a headless run needs --frames N";
        return std::nullopt;
    }
    // The bot's runs end by themselves: with --screenshot it shoots the last frame it played.
    if (options.command == AppCommand::Play && options.screenshot && !options.frames) {
        error = "--screenshot needs --frames N (the shot is of the last frame)";
        return std::nullopt;
    }
    // No test of the command is needed, because --script-time is registered for play alone and
    // stays false elsewhere.
    if (options.scriptTime && !options.input) {
        error = "--script-time needs --input FILE (the script whose time the frames take)";
        return std::nullopt;
    }
    return options;
}

std::string CommandLineHelp() {
    std::string text =
        "Ringfall: drag sideways to turn the tower and drop the ball through the gaps.\n"
        "\n"
        "Usage:\n"
        "  ringfall [options]          play (in a window, or headless with --headless --frames N)\n"
        "  ringfall bot [options]      let the autoplayer play\n"
        "  ringfall bench [options]    run the whole-game benchmarks\n"
        "\n"
        "Options of every command:\n";
    // Registering options needs something for the setters to refer to. Nothing is parsed here, so
    // none of them runs and `scratch` keeps its defaults.
    AppOptions scratch;
    OptionTable common;
    AddCommonOptions(common, scratch);
    text += common.Help();
    for (AppCommand command : kCommands) {
        // A fresh table for each command keeps its section to its own options; a shared one would
        // repeat those of the commands before it.
        OptionTable own;
        AddCommandOptions(command, own, scratch);
        text += "\nOptions of " + std::string(AppCommandName(command)) + ":\n" + own.Help();
    }
    text +=
        "\nKeys in the window (the mouse is the finger):\n"
        "  Left/Right, A/D   turn the tower        Space, Enter   the screen's main button\n"
        "  P                 pause and go on       M              sound on or off\n"
        "  F11, F            fullscreen and back   Escape         the back key (the quit prompt)\n";
    text += "\nExit status: 0 done, 1 the run failed, 2 the command line is wrong.\n";
    return text;
}
