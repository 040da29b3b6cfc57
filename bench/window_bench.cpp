// The desktop window at 1080 x 1920 on an X server of the benchmark's own (Xvfb, Mesa's software GL):
// CPU time of one frame's simulation (input, scene, settings) and of its render submission (gathering,
// culling, sorting and issuing the draws of the game scene in the piano look, then its UI), draws and
// heap allocations per frame, the UI pass on its own (draw list, UI frame, GL draws), frames of play
// with a finger dragging (allocations of the simulation and of the drawing apart), and the time from
// start (window, assets, scene, sound) to the first frame on screen.
#include <benchmark/benchmark.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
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
#include "game/audio/SoundController.h"
#include "game/bot/BotPlayer.h"
#include "game/core/ConstantVar.h"
#include "game/scene/GameInstance.h"
#include "game/theme/ThemeCatalogue.h"
#include "tests/engine/xvfb_server.h"

using namespace engine;

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// One X server for all the window benchmarks of the run: the one RINGFALL_BENCH_DISPLAY names (":68"), or
// an Xvfb of the benchmark's own, which ends with it.
bool StartDisplay(benchmark::State& state) {
    static const char* given = std::getenv("RINGFALL_BENCH_DISPLAY");
    if (given && *given) {
        setenv("DISPLAY", given, 1);
        return true;
    }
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

    // level 0: the stored level (a fresh store's first).
    explicit Game(int warmUpFrames = 30, ThemeType theme = ThemeType::piano, int level = 0) {
        input.SetScreenSize(kWidth, kHeight);
        if (level > 0) settings.SetInt(ConstantVar::PlayerPrefs_CurrLevel, level);
        GameServices services;
        services.theme = theme;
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

// Heap allocations per iteration, or -1 when operator new is not the counting one (a zero would mean
// nothing then).
double AllocationsPerFrame(long long allocations, const benchmark::State& state) {
    if (!AllocationsAreCounted() || state.iterations() == 0) return -1.0;
    return static_cast<double>(allocations) / static_cast<double>(state.iterations());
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
    screen.window->SwapBuffers();
    screen.backend->ResetStats();
    long long allocations = 0;  // the scene's draws, the UI pass and the swap
    for (auto _ : state) {
        const long long before = AllocationCount();
        screen.renderer->Render(game.scene(), w, h);
        state.PauseTiming();
        screen.window->SwapBuffers();  // the GPU's work (on the CPU with Mesa) is not submission
        allocations += AllocationCount() - before;
        state.ResumeTiming();
    }
    const RenderStats& stats = screen.backend->Stats();
    state.counters["allocs_per_frame"] = AllocationsPerFrame(allocations, state);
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
    state.counters["pass_allocs_per_frame"] = AllocationsPerFrame(passAllocations, state);
}
BENCHMARK(BM_WindowUiPass)->Unit(benchmark::kMicrosecond);

// A finger dragging sideways across the middle of the screen, over and over: pressed, twelve moves of
// 25 pixels, lifted, two frames up. It turns the tower, so the ball drops through rings, the score and
// the progress bar change and the tower's pieces break away.
void Drag(Input& input, long long frame) {
    const int step = static_cast<int>(frame % 15);
    const Vector2 at{100.0f + 25.0f * static_cast<float>(std::min(step, 13)), kHeight / 2.0f};
    if (step == 0) input.QueueTouch(0, TouchPhase::Began, at);
    if (step >= 1 && step <= 12) input.QueueTouch(0, TouchPhase::Moved, at);
    if (step == 13) input.QueueTouch(0, TouchPhase::Ended, at);
}

// Frames of play as the window loop runs them, the game going on between them, in the theme of the
// first argument (a ThemeType value) and with the 3D scene at the second argument's percent of the
// frame's resolution (0: the renderer's default, half of each side under Mesa's software GL at this
// size): the window's events read, a finger's drag, the frame simulated, the scene and its UI drawn and
// shown. Allocations are
// counted apart for the simulation and for the drawing (render submission, UI pass and swap); the
// drawing's should be none once its lists and caches have grown to the game's frames.
void BM_WindowFrameOfPlay(benchmark::State& state) {
    Screen screen;
    if (!screen.Open(state)) return;
    const auto theme = static_cast<ThemeType>(state.range(0));
    if (state.range(1) > 0) screen.renderer->sceneScale = static_cast<float>(state.range(1)) / 100.0f;
    Game game(30, theme);
    const int w = screen.Width(), h = screen.Height();
    Input& input = game.input;
    long long frame = 0;
    std::vector<InputEvent> events;
    auto play = [&] {
        screen.window->PollEvents();
        screen.window->TakeEvents(events);
        for (InputEvent& e : events) input.Queue(std::move(e));
        Drag(input, frame++);
        AppFrame::Run(game.scene(), 1.0f / 60.0f);
    };
    for (int i = 0; i < 120; ++i) {  // the drawing's lists and caches at their steady size
        play();
        screen.renderer->Render(game.scene(), w, h);
        screen.window->SwapBuffers();
    }
    long long simulation = 0, drawing = 0;
    for (auto _ : state) {
        const long long start = AllocationCount();
        play();
        const long long simulated = AllocationCount();
        screen.renderer->Render(game.scene(), w, h);
        screen.window->SwapBuffers();
        simulation += simulated - start;
        drawing += AllocationCount() - simulated;
    }
    state.counters["sim_allocs_per_frame"] = AllocationsPerFrame(simulation, state);
    state.counters["draw_allocs_per_frame"] = AllocationsPerFrame(drawing, state);
    state.counters["draws_per_frame"] = screen.renderer->LastFrame().drawn;
    const Renderer::FrameInfo& last = screen.renderer->LastFrame();
    state.SetLabel(std::string(ThemeTypeName(theme)) + ", scene " + std::to_string(last.sceneWidth) + "x" +
                   std::to_string(last.sceneHeight) + " of " + std::to_string(w) + "x" + std::to_string(h));
}
BENCHMARK(BM_WindowFrameOfPlay)
    ->Args({static_cast<int>(ThemeType::piano), 0})
    ->Args({static_cast<int>(ThemeType::piano), 100})
    ->Args({static_cast<int>(ThemeType::Glow01), 0})
    ->Args({static_cast<int>(ThemeType::neonLight), 0})
    ->Args({static_cast<int>(ThemeType::BasketBall01), 0})
    ->Args({static_cast<int>(ThemeType::football01), 0})
    ->Unit(benchmark::kMicrosecond);

// The CPU time of the whole process so far, every thread's (the driver's and the synthesis's too).
std::chrono::duration<double, std::milli> ProcessCpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return std::chrono::duration<double, std::milli>(static_cast<double>(t.tv_sec) * 1e3 +
                                                     static_cast<double>(t.tv_nsec) * 1e-6);
}

// From nothing to the first frame shown: the window and its GL context, the game's assets and scene,
// the sound device with its synthesised clips, one frame and its buffer swap. The counters split it
// (milliseconds, the mean of the iterations) into the window and context, the game's assets, scene and
// sound device, and the first frame (simulation, drawing, swap), in wall time and in the CPU time of
// the whole process (all threads: on a loaded machine the wall time is mostly waiting for a core), and
// the time from the start until the sounds are on the device too (sounds_ready_ms: their synthesis runs
// beside the rest and may end after the first frame; without a sound card the device only times its
// voices and the clips are silence).
void BM_StartToFirstFrame(benchmark::State& state) {
    if (!StartDisplay(state)) return;
    using Ms = std::chrono::duration<double, std::milli>;
    Ms window{0}, assets{0}, frame{0}, windowCpu{0}, assetsCpu{0}, frameCpu{0}, sounds{0};
    for (auto _ : state) {
        const auto start = WindowApp::Clock::now();
        const Ms startCpu = ProcessCpu();
        Screen screen;
        if (!screen.Open(state)) return;
        const auto opened = WindowApp::Clock::now();
        const Ms openedCpu = ProcessCpu();
        Game game(0);
        const auto built = WindowApp::Clock::now();
        const Ms builtCpu = ProcessCpu();
        WindowApp app(*screen.window, game.scene(), *screen.renderer);
        WindowRunOptions run;
        run.frames = 1;
        app.Run(run);
        const auto shown = app.FirstFrameShownAt().value_or(start);
        const Ms shownCpu = ProcessCpu();
        if (SoundController* sound = SoundController::InstanceOrNull()) sound->TakeClipsNow();
        sounds += WindowApp::Clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
        window += opened - start;
        assets += built - opened;
        frame += shown - built;
        windowCpu += openedCpu - startCpu;
        assetsCpu += builtCpu - openedCpu;
        frameCpu += shownCpu - builtCpu;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["window_ms"] = window.count() / n;
    state.counters["game_ms"] = assets.count() / n;
    state.counters["first_frame_ms"] = frame.count() / n;
    state.counters["window_cpu_ms"] = windowCpu.count() / n;
    state.counters["game_cpu_ms"] = assetsCpu.count() / n;
    state.counters["first_frame_cpu_ms"] = frameCpu.count() / n;
    state.counters["sounds_ready_ms"] = sounds.count() / n;
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

// The process's peak resident memory (VmHWM) in megabytes, and setting it back to what is resident now, so
// that a benchmark's peak is its own.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long long kilobytes = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> kilobytes;
            break;
        }
    }
    return static_cast<double>(kilobytes) / 1024.0;
}
void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The whole heap in use (glibc's count, every library's malloc and operator new), in megabytes.
double MallocHeapMegabytes() {
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / kMegabyte;
#else
    return 0.0;
#endif
}

// The memory of a level played by the bot in the window, each frame drawn and shown, from the window's
// opening to the level's end (won or lost, at most four minutes of play): the process's peak resident
// memory; the game's own heap (what the program's code and the C++ library hold through operator new, over
// what the process held before: the scene, its pools and assets, the renderer's caches, the sounds) at its
// peak and at the end; the driver's (what the other shared libraries, Mesa's LLVM among them, hold through
// operator new) and the whole heap (with every library's malloc) at the end. The argument is the level.
// The heap figures need the counting operator new; without it they read -1.
void BM_WindowMemoryOfALevel(benchmark::State& state) {
    if (!StartDisplay(state)) return;
    const int level = static_cast<int>(state.range(0));
    const bool counted = AllocationsAreCounted();
    double peakRss = 0, gamePeak = 0, gameEnd = 0, driver = 0, heap = 0;
    int frames = 0;
    for (auto _ : state) {
        ResetPeakResident();
        const HeapBytes before = CountedHeapBytes();
        ResetOwnHeapPeak();
        {
            Screen screen;
            if (!screen.Open(state)) return;
            Game game(0, ThemeType::piano, level);
            auto* bot = game.scene().CreateGameObject("Bot")->AddComponent<BotPlayer>();
            const int w = screen.Width(), h = screen.Height();
            for (frames = 0; frames < 60 * 240 && bot->outcome == BotPlayer::Outcome::Playing; ++frames) {
                AppFrame::Run(game.scene(), 1.0f / 60.0f);
                screen.renderer->Render(game.scene(), w, h);
                screen.window->SwapBuffers();
            }
            const HeapBytes after = CountedHeapBytes();
            gamePeak = static_cast<double>(after.ownPeak - before.own) / kMegabyte;
            gameEnd = static_cast<double>(after.own - before.own) / kMegabyte;
            driver = static_cast<double>(after.other - before.other) / kMegabyte;
            heap = MallocHeapMegabytes();
            peakRss = PeakResidentMegabytes();
            state.SetLabel(bot->outcome == BotPlayer::Outcome::Won    ? "won"
                           : bot->outcome == BotPlayer::Outcome::Lost ? "lost"
                                                                      : "still playing");
        }
    }
    state.counters["frames"] = frames;
    state.counters["peak_rss_mb"] = peakRss;
    state.counters["game_heap_peak_mb"] = counted ? gamePeak : -1.0;
    state.counters["game_heap_end_mb"] = counted ? gameEnd : -1.0;
    state.counters["driver_new_mb"] = counted ? driver : -1.0;
    state.counters["malloc_heap_mb"] = heap;
}
BENCHMARK(BM_WindowMemoryOfALevel)->Arg(1)->Arg(20)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
