// The ringfall command: reads the command line, builds the engine services and runs the game.
// Exit status: 0 done, 1 the run failed, 2 the command line is wrong.
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/app/AppPaths.h"
#include "engine/app/HeadlessApp.h"
#include "engine/app/Trace.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/DataDir.h"
#include "engine/io/FileSettingsStore.h"
#include "engine/io/Resources.h"
#include "engine/io/SystemInfo.h"
#include "game/core/TraceConnection.h"
#include "game/scene/GameAssets.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSession.h"
#include "game/services/DevHost.h"
#include "game/services/Platform.h"

namespace {

namespace fs = std::filesystem;

// 2019-03-05 12:00:00 UTC: the wall clock of every headless run starts here.
constexpr int64_t kHeadlessEpoch = 1551787200;

int Fail(const std::string& message) {
    std::cerr << "ringfall: " << message << "\n";
    return 1;
}

// The asset folder: the one given, else the first of ./assets and <program folder>/../assets.
std::optional<fs::path> ChooseAssets(const engine::AppOptions& options, const char* argv0) {
    std::error_code ec;
    if (options.assets) {
        if (fs::is_directory(*options.assets, ec)) return *options.assets;
        Fail("asset folder " + options.assets->string() + " does not exist");
        return std::nullopt;
    }
    fs::path cwd = fs::current_path(ec);
    if (auto found = engine::FindAssetsDir(cwd, engine::ExecutableDir(argv0))) return *found;
    std::cerr << "ringfall: warning: no asset folder found (tried ./assets and beside the program); "
                 "give one with --assets DIR\n";
    return fs::path("assets");
}

std::unique_ptr<Host> MakeHost(const engine::AppOptions& options, const fs::path& dataDir) {
    if (options.host != engine::HostChoice::Dev) return nullptr;
    DevHost::Options dev;
    dev.analyticsFile = dataDir / "analytics.jsonl";
    dev.typeA = options.ab != engine::AbGroup::B;
    return std::make_unique<DevHost>(dev);
}

int RunHeadless(const engine::AppOptions& options, const char* argv0) {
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

    engine::Resources resources(*assets);
    engine::FileSettingsStore settings(*dataDir);
    engine::SystemInfo systemInfo = engine::SystemInfo::Detect();
    engine::Input input;
    if (script && script->initialScreen())
        input.SetScreenSize(script->initialScreen()->first, script->initialScreen()->second);
    std::unique_ptr<Host> host = MakeHost(options, *dataDir);
    Platform::Bind(host.get());
    TraceConnection connection(*trace, settings);

    int code = 0;
    {
        engine::Scene scene(options.seed);
        engine::Services& services = scene.services();
        services.resources = &resources;
        services.settings = &settings;
        services.input = &input;
        services.systemInfo = &systemInfo;
        services.trace = trace.get();
        // A headless run's calendar starts at a fixed moment and moves with its frames.
        services.wallClock = [&scene] {
            return kHeadlessEpoch + static_cast<int64_t>(scene.time().realtimeSinceStartup);
        };
        trace->SetClock(&scene.time());
        // Headless runs keep time on a silent device, so sound bookkeeping is the same as in the window.
        engine::NullAudioDevice audio;
        services.audio = &audio;
        GameAssets gameAssets(resources);
        services.prefabs = &gameAssets.prefabs();
        GameSession session(scene);
        BuildGameScene(scene, gameAssets);
        engine::HeadlessApp app(scene, script ? &*script : nullptr);
        code = app.Run(*options.frames);
    }
    trace->SetClock(nullptr);  // the scene's clock is gone
    Platform::Bind(nullptr);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
    std::optional<engine::AppOptions> options = engine::ParseAppOptions(args, error);
    if (!options) {
        std::cerr << "ringfall: " << error << "\nTry 'ringfall --help' for the options.\n";
        return 2;
    }
    if (options->help) {
        std::cout << engine::AppHelpText();
        return 0;
    }
    if (options->command != engine::AppCommand::Play)
        return Fail(std::string("'ringfall ") + engine::AppCommandName(options->command) +
                    "' is not available in this build yet");
    if (!options->headless)
        return Fail("the window build is not available yet; run headless with --headless --frames N");
    if (options->screenshot)
        return Fail("--screenshot needs the renderer, which this build does not have yet");
    return RunHeadless(*options, argv[0]);
}
