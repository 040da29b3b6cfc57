// The ringfall command: reads the command line, builds the engine services and runs the game.
// Exit status: 0 done, 1 the run failed, 2 the command line is wrong.
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/AppPaths.h"
#include "engine/app/HeadlessApp.h"
#include "engine/app/Trace.h"
#include "engine/app/WindowApp.h"
#include "engine/app/window/Window.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/AllocationStats.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/DataDir.h"
#include "engine/io/FileSettingsStore.h"
#include "engine/io/Resources.h"
#include "engine/io/SystemInfo.h"
#include "engine/render/Image.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/scene/Renderer.h"
#include "game/bot/BotSession.h"
#include "game/bot/GameBench.h"
#include "game/cli/CommandLine.h"
#include "game/core/SwitchSettings.h"
#include "game/scene/GameInstance.h"
#include "game/scene/SimulatedCalendar.h"
#include "game/services/Host.h"
#include "game/theme/ThemeCatalogue.h"
#include "game/ui/lang/Language.h"

namespace {

namespace fs = std::filesystem;

// The language the command line asks for, else the system locale's.
Language ChooseLanguage(const AppOptions& options) {
    if (options.language) {
        if (std::optional<Language> language = ParseLanguageCode(*options.language)) return *language;
    }
    return SystemLanguage();
}

int Fail(const std::string& message) {
    std::cerr << "ringfall: " << message << "\n";
    return 1;
}

// The switches of the command line by name; false (with the message) for a name or value the game lacks.
bool ResolveSwitches(const AppOptions& options, SwitchSettings& out, std::string& error) {
    for (const SwitchText& s : options.switches) {
        std::string why;
        if (!AddSwitchSetting(s.name, s.value, out, why)) {
            error = "option --switch: " + why;
            return false;
        }
    }
    return true;
}

// What the command line chose for the game scene: its feature switches and its theme.
struct SceneChoice {
    SwitchSettings switches;
    ThemeType theme = ThemeType::piano;
    bool themePick = false;  // start in the theme pick scene
};

// The theme of the command line by name; false (with the message listing the names) for one the game lacks.
bool ResolveTheme(const AppOptions& options, ThemeType& out, std::string& error) {
    if (!options.theme) return true;
    std::optional<ThemeType> theme = ThemeTypeByName(*options.theme);
    if (!theme) {
        error = "option --theme: unknown theme '" + *options.theme + "' (the themes are " + ThemeTypeNames() +
                ")";
        return false;
    }
    out = *theme;
    return true;
}

// The asset folder: the one given, else the first of ./assets and <program folder>/../assets.
std::optional<fs::path> ChooseAssets(const AppOptions& options, const char* argv0) {
    std::error_code ec;
    if (options.assets) {
        if (fs::is_directory(*options.assets, ec)) return *options.assets;
        Fail("asset folder " + options.assets->string() +
             (fs::exists(*options.assets, ec) ? " is not a folder" : " does not exist"));
        return std::nullopt;
    }
    fs::path cwd = fs::current_path(ec);
    if (auto found = engine::FindAssetsDir(cwd, engine::ExecutableDir(argv0))) return *found;
    std::cerr << "ringfall: warning: no asset folder found (tried ./assets and beside the program); "
                 "give one with --assets DIR\n";
    return fs::path("assets");
}

// The desktop's window, its renderer and sound; none of these in a headless run.
struct Desktop {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::gl::GlBackend> backend;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::AudioDevice> audio;

    // False (and *error says why) when no window with OpenGL ES 3.0 can be had. Sound never fails: without
    // a sound card the game plays silently.
    bool Open(std::optional<float> sceneScale, std::string* error) {
        window = engine::Window::Open(engine::WindowOptions{}, error);
        if (!window) return false;
        backend = std::make_unique<engine::gl::GlBackend>(engine::gl::GlBackend::Target::Window);
        if (!backend->Valid()) {
            *error = "the window has no usable OpenGL ES context";
            return false;
        }
        renderer = std::make_unique<engine::Renderer>(*backend);
        renderer->sceneScale = sceneScale;
        audio = engine::OpenAudioDevice();
        return true;
    }
};

// A headless run draws its last frame offscreen (EGL needs no display) for --screenshot, its scene at full
// size unless --scene-scale says otherwise: a shot is looked at closely and has no frame rate to keep.
bool WriteOffscreenShot(engine::Scene& scene, const engine::Input& input, std::optional<float> sceneScale,
                        const fs::path& file) {
    std::string error;
    std::unique_ptr<engine::gl::OffscreenContext> context = engine::gl::OffscreenContext::Create(&error);
    if (!context) {
        std::cerr << "ringfall: no screenshot: " << error << "\n";
        return false;
    }
    engine::gl::GlBackend backend(engine::gl::GlBackend::Target::Offscreen);
    engine::Renderer renderer(backend);
    renderer.sceneScale = sceneScale.value_or(1.0f);
    renderer.Render(scene, input.screenWidth(), input.screenHeight());
    return engine::WritePng(renderer.Screenshot(), file);
}

// The seed of a run: --seed, else the one a recorded script names, else the default.
uint64_t ChooseSeed(const AppOptions& options, const engine::ScriptedInput* script) {
    if (!script || !script->seed()) return options.seed;
    if (!options.seedGiven) return *script->seed();
    if (*script->seed() != options.seed)
        std::cerr << "ringfall: warning: the input was recorded with seed " << *script->seed() << "; --seed "
                  << options.seed << " plays it with another, so it will not replay the same\n";
    return options.seed;
}

// One scene's run in the program's loop: headless or in the window.
struct SceneRun {
    const AppOptions& options;
    engine::Input& input;
    Desktop& desktop;
    const engine::ScriptedInput* script;
    std::optional<int> frames;  // none: until the window is closed
};

// Runs the scene; 0 done, 1 the run failed (said on stderr).
int RunScene(GameInstance& game, const SceneRun& run) {
    engine::Scene& scene = game.scene();
    int code = 0;
    if (run.options.headless) {
        engine::HeadlessApp app(scene, run.script);
        code = app.Run(*run.frames);
        if (!scene.failure().empty()) return Fail("the run stopped: " + scene.failure());
        if (run.options.screenshot &&
            !WriteOffscreenShot(scene, run.input, run.options.sceneScale, *run.options.screenshot))
            code = 1;
        return code;
    }
    engine::WindowRunOptions window;
    window.frames = run.frames;
    window.screenshot = run.options.screenshot;
    window.script = run.script;
    window.scriptTime = run.options.scriptTime;
    window.onFocus = [&game](bool focused) { game.OnFocus(focused); };
    engine::WindowApp app(*run.desktop.window, scene, *run.desktop.renderer);
    code = app.Run(window);
    if (!scene.failure().empty()) return Fail("the run stopped: " + scene.failure());
    return code;
}

int RunGame(const AppOptions& options, const SceneChoice& choice, const char* argv0) {
    const std::optional<fs::path>& record = options.record;
    std::optional<fs::path> assets = ChooseAssets(options, argv0);
    if (!assets) return 1;
    std::optional<fs::path> dataDir = engine::PrepareDataDir(options.dataDir.value_or(fs::path()));
    if (!dataDir) return Fail("cannot use the data folder (see above)");

    std::string error;
    std::optional<engine::ScriptedInput> script;
    if (options.input) {
        script = engine::ScriptedInput::Load(*options.input, error);
        if (!script) return Fail(error);
    }
    std::unique_ptr<engine::Trace> trace = std::make_unique<engine::Trace>();
    if (options.trace) {
        trace = engine::Trace::Open(*options.trace, error);
        if (!trace) return Fail(error);
    }

    // A headless run's calendar is simulated from a fixed moment; a recorded window run's from the real
    // moment it starts, so that its replay meets the same dates. A window run on the script's time plays
    // the headless run of that script, calendar included.
    const uint64_t seed = ChooseSeed(options, script ? &*script : nullptr);
    const bool simulatedCalendar =
        options.headless || record || options.scriptTime || (script && script->clock());
    int64_t calendarStart = script && script->clock() ? *script->clock() : 0;
    if (!calendarStart && record)
        calendarStart =
            options.headless ? SimulatedCalendar::kEpoch : static_cast<int64_t>(std::time(nullptr));
    std::unique_ptr<engine::InputRecorder> recorder;
    if (record) {
        recorder = engine::InputRecorder::Open(*record, {seed, calendarStart}, error);
        if (!recorder) return Fail(error);
    }

    Desktop desktop;
    if (!options.headless && !desktop.Open(options.sceneScale, &error)) return Fail(error);

    engine::Resources resources(*assets);
    // The play-time save comes every few seconds: its writes and syncs go on a thread of their own.
    engine::FileSettingsStore settings(*dataDir, engine::FileSettingsStore::Saves::InTheBackground);
    // Playing on defaults would save them over the progress the file may hold.
    if (!settings.ReadError().empty())
        return Fail("cannot read the saved progress in " + settings.ReadError() + "; it is left as it is");
    engine::SystemInfo systemInfo = engine::SystemInfo::Detect();
    engine::Input input;
    if (script && script->initialScreen())
        input.SetScreenSize(script->initialScreen()->first, script->initialScreen()->second);
    input.SetRecorder(recorder.get());
    std::unique_ptr<Host> host =
        MakeGameHost(options.host == HostChoice::Dev, options.ab != AbGroup::B, *dataDir);

    GameServices services;
    services.resources = &resources;
    services.settings = &settings;
    services.input = &input;
    services.systemInfo = &systemInfo;
    services.audio = desktop.audio.get();  // headless: the instance's silent device
    services.trace = trace.get();
    services.host = host.get();
    services.simulatedCalendar = simulatedCalendar;
    services.calendarStart = calendarStart;
    services.seed = seed;
    services.language = ChooseLanguage(options);
    services.switches = choice.switches;
    services.theme = choice.theme;
    services.themePick = choice.themePick;
    auto game = std::make_unique<GameInstance>(services);
    SceneRun run{options, input, desktop, script ? &*script : nullptr, options.frames};
    int code = RunScene(*game, run);
    // The theme pick goes on to the game scene in the theme picked, for the frames left (without the
    // script, which was the pick's).
    std::optional<GameServices> next = code == 0 ? game->NextScene() : std::nullopt;
    if (next) {
        if (run.frames) run.frames = *run.frames - game->scene().time().frameCount;
        game.reset();
        game = std::make_unique<GameInstance>(*next);
        run.script = nullptr;
        if (!run.frames || *run.frames > 0) code = RunScene(*game, run);
    }
    input.SetRecorder(nullptr);
    if (recorder && recorder->Failed()) code = 1;
    return code;
}

// The bot's and the bench's report is what they print on stdout; the game's own info lines (on stderr)
// would land after it wherever the two streams are read one after the other. Warnings and errors stay.
void QuietInfoLines() {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
}

int RunBotCommand(const AppOptions& options, const SceneChoice& choice, const char* argv0) {
    QuietInfoLines();
    BotOptions bot = options.bot;
    std::optional<fs::path> assets = ChooseAssets(options, argv0);
    if (!assets) return 1;
    bot.assets = *assets;
    bot.seed = options.seed;
    bot.dataDir = options.dataDir;
    bot.devHost = options.host == HostChoice::Dev;
    bot.typeA = options.ab != AbGroup::B;
    bot.maxFrames = options.frames.value_or(0);
    bot.language = ChooseLanguage(options);
    if (options.screenshot) {
        bot.lastFrame = [file = *options.screenshot, scale = options.sceneScale](engine::Scene& scene,
                                                                                 const engine::Input& input) {
            return WriteOffscreenShot(scene, input, scale, file);
        };
    }
    bot.switches = choice.switches;
    bot.theme = choice.theme;
    bot.themePick = choice.themePick;
    if (engine::AllocationCounter count = engine::InstalledAllocationCounter()) bot.allocationCount = count;
    std::unique_ptr<engine::Trace> trace;
    if (options.trace) {
        std::string error;
        trace = engine::Trace::Open(*options.trace, error);
        if (!trace) return Fail(error);
        bot.trace = trace.get();
    }
    return RunBot(bot, std::cout);
}

int RunBenchCommand(const AppOptions& options, const SceneChoice& choice, const char* argv0) {
    QuietInfoLines();
    GameBenchOptions bench = options.bench;
    std::optional<fs::path> assets = ChooseAssets(options, argv0);
    if (!assets) return 1;
    bench.assets = *assets;
    bench.seed = options.seed;
    bench.dataDir = options.dataDir;
    bench.switches = choice.switches;
    bench.theme = choice.theme;
    engine::AllocationCounter count = engine::InstalledAllocationCounter();
    if (count) bench.allocationCount = count;
    const int code = RunGameBench(bench, std::cout);
    if (!count)
        std::cout << "heap allocations: not counted by this program (ringfall_bench, built beside it, counts "
                     "them)\n";
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
    std::optional<AppOptions> options = ParseCommandLine(args, error);
    if (!options) {
        std::cerr << "ringfall: " << error << "\nTry 'ringfall --help' for the options.\n";
        return 2;
    }
    if (options->help) {
        std::cout << CommandLineHelp();
        return 0;
    }
    SceneChoice choice;
    choice.themePick = options->themePick;
    if (!ResolveSwitches(*options, choice.switches, error) || !ResolveTheme(*options, choice.theme, error)) {
        std::cerr << "ringfall: " << error << "\n";
        return 2;
    }
    if (options->command == AppCommand::Bot) return RunBotCommand(*options, choice, argv[0]);
    if (options->command == AppCommand::Bench) return RunBenchCommand(*options, choice, argv[0]);
    if (options->command != AppCommand::Play)
        return Fail(std::string("'ringfall ") + AppCommandName(options->command) +
                    "' is not available in this build yet");
    return RunGame(*options, choice, argv[0]);
}
