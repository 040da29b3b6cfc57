#include "engine/app/browser/BrowserApp.h"

#include <emscripten.h>

#include "engine/app/AppFrame.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/SettingsStore.h"

// clang-format off
EM_JS(void, ringfall_listen_to_lifecycle, (), {
    document.addEventListener("visibilitychange", function() {
        _ringfall_page_visibility(document.visibilityState === "visible" ? 1 : 0);
    });
    // A page kept for the back button (persisted) may come back; any other is gone for good.
    window.addEventListener("pagehide", function(e) { if (!e.persisted) _ringfall_page_gone(); });
    window.ringfallStats = function() { return JSON.parse(UTF8ToString(_ringfall_stats_json())); };
    window.ringfallFrames = 0;
});
// Cheap enough to read on every display refresh, which is how tests and the figures script wait for frames.
EM_JS(void, ringfall_publish_frames, (int frames), { window.ringfallFrames = frames; });
// clang-format on

extern "C" {

EMSCRIPTEN_KEEPALIVE void ringfall_page_visibility(int visible) {
    if (engine::BrowserApp* app = engine::BrowserApp::Current()) app->OnVisibility(visible != 0);
}

EMSCRIPTEN_KEEPALIVE void ringfall_page_gone() {
    if (engine::BrowserApp* app = engine::BrowserApp::Current()) app->OnPageGone();
}

// The text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* ringfall_stats_json() {
    static std::string json;
    engine::BrowserApp* app = engine::BrowserApp::Current();
    json = app ? app->Stats().Json() : "{}";
    return json.c_str();
}

}  // extern "C"

namespace {

void RunFrame(void* app) {
    static_cast<engine::BrowserApp*>(app)->Frame();
}

}  // namespace

namespace engine {

BrowserApp::BrowserApp(Scene& scene, BrowserCanvas& canvas, Hooks hooks)
    : scene_(scene),
      canvas_(canvas),
      hooks_(std::move(hooks)),
      input_(*scene.services().input, canvas.Selector()) {
    current_ = this;
    ringfall_listen_to_lifecycle();
    input_.SetCanvasPixels(canvas_.Width(), canvas_.Height());
    scene.services().input->SetScreenSize(canvas_.Width(), canvas_.Height());
}

BrowserApp::~BrowserApp() {
    if (current_ == this) current_ = nullptr;
}

void BrowserApp::Run() {
    lastFrameMs_ = emscripten_get_now();
    // Frame rate 0: at the display's refresh, through requestAnimationFrame. Never returns.
    emscripten_set_main_loop_arg(RunFrame, this, 0, 1);
    __builtin_unreachable();
}

void BrowserApp::Frame() {
    if (quit_) return;
    double startMs = emscripten_get_now();
    float seconds = clock_.Tick(startMs);
    double intervalMs = stats_.Frames() ? startMs - lastFrameMs_ : 0.0;
    lastFrameMs_ = startMs;

    Input& input = *scene_.services().input;
    if (canvas_.FollowPageSize()) {
        input_.SetCanvasPixels(canvas_.Width(), canvas_.Height());
        input.QueueScreenSize(canvas_.Width(), canvas_.Height());
    }
    AppFrame::Run(scene_, seconds);  // a failed save is logged by the store and retried next frame
    if (AudioDevice* audio = scene_.services().audio) audio->Update(seconds);
    DrawnFrame drawn = hooks_.draw ? hooks_.draw(canvas_.Width(), canvas_.Height()) : DrawnFrame{};

    stats_.Record({startMs, emscripten_get_now() - startMs, intervalMs, drawn.cameras, drawn.draws, drawn.uiDraws},
                  input);
    ringfall_publish_frames(stats_.Frames());
}

void BrowserApp::OnVisibility(bool visible) {
    if (quit_) return;
    if (hooks_.focus) hooks_.focus(visible);
    // A hidden page may be closed or killed without another word: keep what the game has stored.
    if (!visible) {
        if (SettingsStore* settings = scene_.services().settings) settings->FlushIfDirty();
    }
}

void BrowserApp::OnPageGone() {
    if (quit_) return;
    quit_ = true;
    scene_.Quit();
    if (SettingsStore* settings = scene_.services().settings) settings->FlushIfDirty();
}

}  // namespace engine
