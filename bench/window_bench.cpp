// The desktop window at 1080 x 1920 on an X server of the benchmark's own (Xvfb, Mesa's software GL):
// CPU time of one frame's simulation (input, scene, settings) and of its render submission (gathering,
// culling, sorting and issuing the draws of the game scene in the piano look, then its UI), draws per
// frame, the UI pass on its own (draw list, UI frame, GL draws), and the
// time from start (window, assets, scene, sound) to the first frame on screen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/allocation_counter.h"
#include "engine/app/AppFrame.h"
#include "engine/app/WindowApp.h"
#include "engine/app/window/Window.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/MemorySettingsStore.h"
#include "engine/io/Resources.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/render/scene/Renderer.h"
#include "engine/render/ui/UiPass.h"
#include "engine/ui/UiRoot.h"
#include "game/scene/GameInstance.h"
#include "tests/engine/xvfb_server.h"

using namespace engine;

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// One X server for all the window benchmarks of the run.
bool StartDisplay(benchmark::State& state) {
    static XvfbServer server;
    static std::string error;
    static bool started = server.Start(&error, 1200, 2000);
    if (!started) state.SkipWithError(("no Xvfb: " + error).c_str());
    return started;
}

WindowOptions FullHd() {
    WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;  // measure the work, not the wait for the screen
    return options;
}

// The game scene as every program builds it (GameInstance), a few frames into its first run: what a
// frame of play simulates and draws.
struct Game {
    Resources resources{std::string(RINGFALL_SOURCE_DIR) + "/assets"};
    MemorySettingsStore settings;
    Input input;
    std::unique_ptr<AudioDevice> audio = OpenAudioDevice();
    std::unique_ptr<GameInstance> instance;

    explicit Game(int warmUpFrames = 30) {
        input.SetScreenSize(kWidth, kHeight);
        GameServices services;
        services.resources = &resources;
        services.settings = &settings;
        services.input = &input;
        services.audio = audio.get();
        instance = std::make_unique<GameInstance>(services);
        for (int i = 0; i < warmUpFrames; ++i) AppFrame::Run(scene(), 1.0f / 60.0f);
    }
    Scene& scene() { return instance->scene(); }
};

struct Screen {
    std::unique_ptr<Window> window;
    std::unique_ptr<gl::GlBackend> backend;
    std::unique_ptr<Renderer> renderer;

    // The window on the benchmarks' X server, its GL backend and renderer.
    bool Open(benchmark::State& state) {
        if (!StartDisplay(state)) return false;
        std::string error;
        window = Window::Open(FullHd(), &error);
        if (!window) {
            state.SkipWithError(error.c_str());
            return false;
        }
        backend = std::make_unique<gl::GlBackend>(gl::GlBackend::Target::Window);
        renderer = std::make_unique<Renderer>(*backend);
        return true;
    }
    int Width() const { return window->FramebufferWidth(); }
    int Height() const { return window->FramebufferHeight(); }
};

// Draws of one kind per frame over the frames the backend counted.
double PerFrame(long long draws, const RenderStats& stats) {
    return stats.frames ? static_cast<double>(draws) / stats.frames : 0.0;
}

void BM_WindowFrameSimulation(benchmark::State& state) {
    Screen screen;
    if (!screen.Open(state)) return;
    Game game;
    for (auto _ : state) AppFrame::Run(game.scene(), 1.0f / 60.0f);
}
BENCHMARK(BM_WindowFrameSimulation)->Unit(benchmark::kMicrosecond);

void BM_WindowFrameRenderSubmission(benchmark::State& state) {
    Screen screen;
    if (!screen.Open(state)) return;
    Game game;
    const int w = screen.Width(), h = screen.Height();
    screen.renderer->Render(game.scene(), w, h);  // first uploads out of the way
    screen.backend->ResetStats();
    for (auto _ : state) {
        screen.renderer->Render(game.scene(), w, h);
        state.PauseTiming();
        screen.window->SwapBuffers();  // the GPU's work (on the CPU with Mesa) is not submission
        state.ResumeTiming();
    }
    const RenderStats& stats = screen.backend->Stats();
    state.counters["draws_per_frame"] = PerFrame(stats.drawCalls, stats);
    state.counters["culled_per_frame"] = screen.renderer->LastFrame().culled;
    state.counters["ui_draws_per_frame"] = PerFrame(stats.uiDrawCalls, stats);
    state.SetLabel(std::to_string(w) + "x" + std::to_string(h));
}
BENCHMARK(BM_WindowFrameRenderSubmission)->Unit(benchmark::kMicrosecond);

// The UI pass alone: the HUD's draw list built, turned into a UI frame (labels laid out from the cache)
// and issued to the window's GL backend, one frame of the HUD at a time.
void BM_WindowUiPass(benchmark::State& state) {
    Screen screen;
    if (!screen.Open(state)) return;
    Game game;
    const int w = screen.Width(), h = screen.Height();
    screen.renderer->Render(game.scene(), w, h);  // the atlas image read and uploaded, the glyphs drawn
    UiRoot* canvas = game.scene().Find("UIRoot")->GetComponent<UiRoot>();
    UiDrawList list;
    UiPass pass;
    canvas->BuildDrawList(list);
    pass.Build(list, canvas->font.get(), &game.resources, w, h);  // the first layouts of the HUD's texts
    pass.EndFrame();
    screen.backend->ResetStats();
    long long passAllocations = 0;  // in the pass and the backend's UI drawing, not the toolkit's list
    for (auto _ : state) {
        canvas->BuildDrawList(list);
        const long long before = AllocationCount();
        const UiFrame& frame = pass.Build(list, canvas->font.get(), &game.resources, w, h);
        screen.backend->BeginFrame(w, h);
        screen.backend->DrawUi(frame);
        pass.EndFrame();
        passAllocations += AllocationCount() - before;
        state.PauseTiming();
        screen.backend->EndFrame();
        screen.window->SwapBuffers();
        state.ResumeTiming();
    }
    const RenderStats& stats = screen.backend->Stats();
    state.counters["ui_draws_per_frame"] = PerFrame(stats.uiDrawCalls, stats);
    state.counters["quads_per_frame"] = pass.Frame().QuadCount();
    state.counters["pass_allocs_per_frame"] =
        AllocationsAreCounted()
            ? static_cast<double>(passAllocations) / static_cast<double>(state.iterations())
            : -1.0;
}
BENCHMARK(BM_WindowUiPass)->Unit(benchmark::kMicrosecond);

// From nothing to the first frame shown: the window and its GL context, the game's assets and scene,
// the sound device with its synthesised clips, one frame and its buffer swap.
void BM_StartToFirstFrame(benchmark::State& state) {
    if (!StartDisplay(state)) return;
    for (auto _ : state) {
        auto start = WindowApp::Clock::now();
        Screen screen;
        if (!screen.Open(state)) return;
        Game game(0);
        WindowApp app(*screen.window, game.scene(), *screen.renderer);
        WindowRunOptions run;
        run.frames = 1;
        app.Run(run);
        auto shown = app.FirstFrameShownAt().value_or(start);
        state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
    }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
