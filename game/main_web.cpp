// The browser game: builds the engine services from what the page gives and hands the frame loop to the
// browser. The page address may carry:
//   ?seed=N    the seed of the game's random numbers (by default the page's clock, so runs differ)
//   ?trace=1   write the trace to /trace.jsonl in the page's memory file system (window.ringfallTrace()
//              in web/host.js reads it back), as `ringfall --trace` does on the desktop
//   ?ab=A|B    the A/B group, read by web/host.js
//   ?lang=en|zh  the language of the game's texts (by default the browser's)
//   ?switch=NAME:true,NAME:false   feature switches for this run, as `ringfall --switch` sets them
//   ?theme=NAME  the look of the game scene, as `ringfall --theme` sets it (default piano)
//   ?scene=game|change  the scene to start in, as `ringfall --scene`: the game (default) or the theme pick,
//              whose play button goes on to the game scene in the theme picked
//   ?scale=F   draw the 3D scene at F (0.25 to 1) of the canvas's width and height, as `ringfall
//              --scene-scale` does (by default 1 on a GPU, less on a software rasteriser)
//   ?record=1  record what the player does as an input script: window.ringfallRecording() returns it,
//              window.ringfallSaveRecording() offers it as a download; `ringfall --headless --input`
//              replays it
#include <emscripten.h>

#include <charconv>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/Trace.h"
#include "engine/app/browser/BrowserApp.h"
#include "engine/app/browser/PageFacts.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/io/Resources.h"
#include "engine/io/SystemInfo.h"
#include "engine/io/WebSettingsStore.h"
#include "engine/render/SceneScale.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/render/scene/Renderer.h"
#include "game/core/SwitchSettings.h"
#include "game/scene/GameInstance.h"
#include "game/services/WebHost.h"
#include "game/theme/ThemeCatalogue.h"
#include "game/ui/lang/Language.h"

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kTraceFile = "/trace.jsonl";

uint64_t ChooseSeed() {
    if (std::optional<std::string> text = engine::PageParameter("seed")) {
        uint64_t seed = 0;
        auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), seed);
        if (ec == std::errc() && end == text->data() + text->size()) return seed;
        engine::Log::Warning("ringfall: ?seed=" + *text +
                             " is not a number from 0 to 2^64-1; using the clock");
    }
    return static_cast<uint64_t>(engine::PageClockMs());
}

Language ChooseLanguage() {
    if (std::optional<std::string> code = engine::PageParameter("lang")) {
        if (std::optional<Language> language = ParseLanguageCode(*code)) return *language;
        engine::Log::Warning("ringfall: ?lang=" + *code +
                             " is not one of en, zh; using the browser's language");
    }
    return LanguageOfLocale(engine::BrowserLanguage());
}

engine::SystemInfo BrowserSystemInfo() {
    engine::SystemInfo info;
    if (std::optional<int> memory = engine::DeviceMemoryMB()) info.SetSystemMemoryMB(*memory);
    info.SetDeviceModel("Browser");
    return info;
}

std::unique_ptr<engine::Trace> OpenTrace() {
    if (engine::PageParameter("trace") != "1") return std::make_unique<engine::Trace>();
    std::string error;
    std::unique_ptr<engine::Trace> trace = engine::Trace::Open(kTraceFile, error);
    if (trace) return trace;
    engine::Log::Error("ringfall: " + error);
    return std::make_unique<engine::Trace>();
}

// Everything the running game needs. Built once the WebGL context is current, for the renderer.
struct WebGame {
    engine::Resources resources{"/assets"};
    engine::WebSettingsStore settings;
    engine::SystemInfo systemInfo = BrowserSystemInfo();
    engine::Input input;
    std::unique_ptr<engine::AudioDevice> audio = engine::OpenAudioDevice();
    WebHost host;
    std::unique_ptr<engine::Trace> trace = OpenTrace();
    uint64_t seed = ChooseSeed();
    // A recorded game's calendar starts at the page's clock and moves with its frames, so that the replay
    // meets the same dates.
    int64_t startClock = static_cast<int64_t>(engine::PageClockMs() / 1000.0);
    std::unique_ptr<engine::InputRecorder> recorder =
        engine::PageParameter("record") == "1"
            ? std::make_unique<engine::InputRecorder>(engine::InputRecorder::Start{seed, startClock})
            : nullptr;
    engine::gl::GlBackend backend{engine::gl::GlBackend::Target::Window};
    engine::Renderer renderer{backend};
    std::optional<GameInstance> game;

    WebGame(const engine::BrowserCanvas& canvas, const SwitchSettings& switches, ThemeType theme,
            bool themePick) {
        input.SetScreenSize(canvas.Width(), canvas.Height());  // the scene is built knowing its screen
        input.SetRecorder(recorder.get());
        GameServices services;
        services.resources = &resources;
        services.settings = &settings;
        services.input = &input;
        services.systemInfo = &systemInfo;
        services.audio = audio.get();
        services.trace = trace.get();
        services.host = &host;
        services.seed = seed;
        services.simulatedCalendar = recorder != nullptr;
        services.calendarStart = startClock;
        services.language = ChooseLanguage();
        services.switches = switches;
        services.theme = theme;
        services.themePick = themePick;
        game.emplace(services);
    }
    engine::Scene& scene() { return game->scene(); }

    // The scene that follows one that asked to end (the theme pick's play button), or null: the old one
    // ends as the desktop's does (OnApplicationQuit, its settings written) before the next is built.
    engine::Scene* NextScene() {
        std::optional<GameServices> next = game->NextScene();
        if (!next) return nullptr;
        scene().Quit();
        settings.Flush();
        game.reset();
        game.emplace(*next);
        return &scene();
    }
};

void Fatal(const std::string& message) {
    engine::Log::Error("ringfall: " + message);
    EM_ASM(
        {
            if (window.ringfallHost && ringfallHost.fatal) ringfallHost.fatal(UTF8ToString($0));
        },
        message.c_str());
}

}  // namespace

int main() {
    std::string error;
    std::unique_ptr<engine::BrowserCanvas> canvas = engine::BrowserCanvas::Open(kCanvas, error);
    if (!canvas) {
        Fatal(error);
        return 1;
    }
    SwitchSettings switches;
    if (!ParseSwitchList(engine::PageParameter("switch").value_or(""), switches, error)) {
        Fatal("?switch=: " + error);
        return 1;
    }
    ThemeType theme = ThemeType::piano;
    if (std::optional<std::string> name = engine::PageParameter("theme")) {
        std::optional<ThemeType> chosen = ThemeTypeByName(*name);
        if (!chosen) {
            Fatal("?theme=: unknown theme '" + *name + "' (the themes are " + ThemeTypeNames() + ")");
            return 1;
        }
        theme = *chosen;
    }
    bool themePick = false;
    if (std::optional<std::string> scene = engine::PageParameter("scene")) {
        if (*scene != "game" && *scene != "change") {
            Fatal("?scene=: '" + *scene + "' is not one of game or change");
            return 1;
        }
        themePick = *scene == "change";
    }
    std::optional<float> sceneScale;
    if (std::optional<std::string> text = engine::PageParameter("scale")) {
        sceneScale = engine::ParseSceneScale(*text);
        if (!sceneScale) {
            Fatal("?scale=: '" + *text + "' is not a number from 0.25 to 1");
            return 1;
        }
    }
    // These live as long as the page: the browser runs the loop after main has returned.
    WebGame* game = new WebGame(*canvas, switches, theme, themePick);
    game->renderer.sceneScale = sceneScale;
    engine::BrowserApp::Hooks hooks;
    hooks.draw = [game](int width, int height) {
        game->renderer.Render(game->scene(), width, height);
        const engine::Renderer::FrameInfo& drawn = game->renderer.LastFrame();
        return engine::BrowserApp::DrawnFrame{drawn.cameras, drawn.drawn, drawn.uiDraws, drawn.sceneWidth,
                                              drawn.sceneHeight};
    };
    hooks.focus = [game](bool focused) { game->game->OnFocus(focused); };
    hooks.next = [game] { return game->NextScene(); };
    auto* app = new engine::BrowserApp(game->scene(), *canvas.release(), std::move(hooks));
    app->Run();
}
