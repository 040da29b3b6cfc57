#include "engine/app/browser/BrowserApp.h"

#include <emscripten.h>

#include "engine/app/AppFrame.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/io/SettingsStore.h"

// clang-format off
EM_JS(void, ringfall_listen_to_lifecycle, (), {
    document.addEventListener("visibilitychange", function() {
        _ringfall_page_visibility(document.visibilityState === "visible" ? 1 : 0);
    });
    // A page kept for the back button (persisted) may come back; any other is gone for good.
    window.addEventListener("pagehide", function(e) { if (!e.persisted) _ringfall_page_gone(); });
    window.ringfallStats = function() { return JSON.parse(UTF8ToString(_ringfall_stats_json())); };
    window.ringfallPause = function() {
        var state = _ringfall_pause_state();
        return {paused: (state & 1) !== 0, muted: (state & 2) !== 0};
    };
    window.ringfallFrames = 0;
    // A recorded game's input script (?record=1), as text or offered as a download; null without one.
    window.ringfallRecording = function() {
        var text = _ringfall_recording_text();
        return text ? UTF8ToString(text) : null;
    };
    window.ringfallSaveRecording = function(name) {
        var text = window.ringfallRecording();
        if (text === null) return false;
        var link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([text], {type: "text/plain"}));
        link.download = name || "ringfall-input.txt";
        document.body.appendChild(link);
        link.click();
        link.remove();
        return true;
    };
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

// Bit 0: the game is paused; bit 1: its sound is muted.
EMSCRIPTEN_KEEPALIVE int ringfall_pause_state() {
    engine::BrowserApp* app = engine::BrowserApp::Current();
    return app ? app->PauseState() : 0;
}

// The recorded input script, or null when the game does not record; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* ringfall_recording_text() {
    static std::string text;
    engine::BrowserApp* app = engine::BrowserApp::Current();
    const engine::InputRecorder* recorder = app ? app->Recorder() : nullptr;
    if (!recorder) return nullptr;
    text = recorder->Text();
    return text.c_str();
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
    : scene_(&scene),
      canvas_(canvas),
      hooks_(std::move(hooks)),
      input_(*scene.services().input, canvas.Selector()),
      pause_(scene, hooks_.focus) {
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
    if (quit_ || pause_.Paused()) return;
    double startMs = emscripten_get_now();
    float seconds = clock_.Tick(startMs);
    double intervalMs = stats_.Frames() ? startMs - lastFrameMs_ : 0.0;
    lastFrameMs_ = startMs;

    Input& input = *scene_->services().input;
    if (canvas_.FollowPageSize()) {
        input_.SetCanvasPixels(canvas_.Width(), canvas_.Height());
        input.QueueScreenSize(canvas_.Width(), canvas_.Height());
    }
    AppFrame::Run(*scene_, seconds);  // a failed save is logged by the store and retried next frame
    if (scene_->quitRequested() && !nextAsked_) FollowNextScene();
    if (AudioDevice* audio = scene_->services().audio) audio->Update(seconds);
    DrawnFrame drawn = hooks_.draw ? hooks_.draw(canvas_.Width(), canvas_.Height()) : DrawnFrame{};

    stats_.Record({startMs, emscripten_get_now() - startMs, intervalMs, drawn.cameras, drawn.draws,
                   drawn.uiDraws, drawn.sceneWidth, drawn.sceneHeight},
                  input);
    ringfall_publish_frames(stats_.Frames());
}

void BrowserApp::FollowNextScene() {
    nextAsked_ = true;
    Scene* next = hooks_.next ? hooks_.next() : nullptr;
    if (!next) return;
    scene_ = next;
    nextAsked_ = false;
    pause_.Follow(*next);
    Log::Info("The page goes on with the next scene");
}

void BrowserApp::OnVisibility(bool visible) {
    if (quit_) return;
    // A hidden page may be closed or killed without another word: the pause keeps what the game stored.
    if (pause_.Set(!visible) && visible) clock_.Restart();
}

const InputRecorder* BrowserApp::Recorder() const {
    const Input* input = scene_->services().input;
    return input ? input->recorder() : nullptr;
}

int BrowserApp::PauseState() const {
    const AudioDevice* audio = scene_->services().audio;
    return (pause_.Paused() ? 1 : 0) | (audio && audio->IsMuted() ? 2 : 0);
}

void BrowserApp::OnPageGone() {
    if (quit_) return;
    quit_ = true;
    scene_->Quit();
    if (SettingsStore* settings = scene_->services().settings) settings->FlushIfDirty();
}

}  // namespace engine
