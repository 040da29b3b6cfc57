#include "engine/app/browser/BrowserApp.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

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
});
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

BrowserApp::BrowserApp(Scene& scene, std::string canvasSelector, Hooks hooks)
    : scene_(scene),
      canvas_(std::move(canvasSelector)),
      hooks_(std::move(hooks)),
      input_(*scene.services().input, canvas_) {
    current_ = this;
    ringfall_listen_to_lifecycle();
    FollowCanvasSize();
}

BrowserApp::~BrowserApp() {
    if (current_ == this) current_ = nullptr;
}

bool BrowserApp::CreateContext(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;  // the page never shows through the game
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    // At two drawing-buffer pixels per CSS pixel and more, edges are smooth enough without multisampling,
    // which would cost a phone most on exactly those large buffers.
    attributes.antialias = emscripten_get_device_pixel_ratio() < 2.0 ? EM_TRUE : EM_FALSE;
    attributes.preserveDrawingBuffer = EM_FALSE;
    attributes.enableExtensionsByDefault = EM_TRUE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(canvas_.c_str(), &attributes);
    if (context <= 0) {
        error = "this browser gives no WebGL 2 context for the canvas '" + canvas_ + "'";
        return false;
    }
    if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        error = "the WebGL 2 context of the canvas '" + canvas_ + "' cannot be made current";
        return false;
    }
    return true;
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

    FollowCanvasSize();
    if (hooks_.beforeFrame) hooks_.beforeFrame(seconds);
    AppFrame::Run(scene_, seconds);  // a failed save is logged by the store and retried next frame
    if (AudioDevice* audio = scene_.services().audio) audio->Update(seconds);
    if (hooks_.draw) hooks_.draw(width_, height_);

    stats_.Record(startMs, emscripten_get_now() - startMs, intervalMs, *scene_.services().input);
}

void BrowserApp::FollowCanvasSize() {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(canvas_.c_str(), &cssWidth, &cssHeight);
    double ratio = emscripten_get_device_pixel_ratio();
    int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    if (width == width_ && height == height_) return;
    emscripten_set_canvas_element_size(canvas_.c_str(), width, height);
    input_.SetCanvasPixels(width, height);
    Input& input = *scene_.services().input;
    if (width_ == 0) {
        input.SetScreenSize(width, height);  // before the first frame
    } else {
        input.QueueScreenSize(width, height);
    }
    width_ = width;
    height_ = height;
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
