#include "engine/app/WindowApp.h"

#include <algorithm>

#include "engine/app/AppFrame.h"
#include "engine/app/AppPause.h"
#include "engine/app/Trace.h"
#include "engine/app/window/Window.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/Image.h"
#include "engine/render/scene/Renderer.h"

namespace engine {

bool WindowApp::ReadWindow(int& width, int& height) {
    window_.PollEvents();
    Input* input = scene_.services().input;
    window_.TakeEvents(events_);
    int w = window_.FramebufferWidth(), h = window_.FramebufferHeight();
    // The P key belongs to the loop. A batch in which it pauses still reaches the game (its events came
    // before the pause takes hold); one in which it goes on came while paused, and is dropped.
    const bool toggle = window_.TakePauseKeyPresses() % 2 == 1;
    for (InputEvent& e : events_) {
        if (input && !keyPaused_) input->Queue(std::move(e));
    }
    if (toggle) TogglePauseKey(input);
    if (input) {
        // A minimised window reports no size; the game keeps the last one it saw.
        if ((w != width || h != height) && w > 0 && h > 0) input->QueueScreenSize(w, h);
    }
    width = w;
    height = h;
    return !window_.ShouldClose();
}

void WindowApp::TogglePauseKey(Input* input) {
    keyPaused_ = !keyPaused_;
    window_.DropHeldInput();
    window_.TakeEvents(dropped_);
    for (InputEvent& e : dropped_) {
        if (keyPaused_ && input) input->Queue(std::move(e));
    }
}

float WindowApp::FrameSeconds(Clock::time_point& last, float maxSeconds) const {
    Clock::time_point now = Clock::now();
    float seconds = std::chrono::duration<float>(now - last).count();
    last = now;
    return std::clamp(seconds, 0.0f, maxSeconds);
}

void WindowApp::Draw(int width, int height) {
    renderer_.Render(scene_, width, height);
}

void WindowApp::WaitPaused(int width, int height) {
    window_.WaitEvents(0.1);
    if ((!window_.InBackground() && !keyPaused_) || width <= 0 || height <= 0) return;  // back, or minimised
    Draw(width, height);  // the same frame again: a window uncovered meanwhile shows what it showed
    window_.SwapBuffers();
}

int WindowApp::Run(const WindowRunOptions& options) {
    Services& services = scene_.services();
    framesShown_ = 0;
    firstShown_.reset();
    int width = window_.FramebufferWidth(), height = window_.FramebufferHeight();
    if (services.input && width > 0 && height > 0) services.input->SetScreenSize(width, height);

    const auto firstFrame = std::chrono::microseconds(16667);  // a first frame, and one after a pause: 1/60 s
    AppPause pause(scene_, options.onFocus);
    bool shotTaken = false, shotWritten = !options.screenshot;
    Clock::time_point last = Clock::now() - firstFrame;
    for (int frame = 0; !options.frames || frame < *options.frames;) {
        if (!ReadWindow(width, height)) break;
        if (pause.Set(window_.InBackground() || keyPaused_) && !pause.Paused())
            last = Clock::now() - firstFrame;
        if (pause.Paused()) {
            WaitPaused(width, height);
            continue;
        }
        if (options.script && services.input)
            options.script->Feed(*services.input, scene_.time().frameCount + 1);
        float seconds = FrameSeconds(last, options.maxFrameSeconds);
        if (options.scriptTime && options.script)
            seconds = options.script->FrameSeconds(scene_.time().frameCount + 1);
        AppFrame::Run(scene_, seconds);     // a failed save is retried each frame and checked below
        if (scene_.quitRequested()) break;  // the player chose to leave, or the run cannot go on
        if (services.audio) services.audio->Update(seconds);
        if (services.input &&
            (services.input->GetKeyDown(KeyCode::F11) || services.input->GetKeyDown(KeyCode::F)))
            window_.ToggleFullscreen();
        ++frame;
        if (width <= 0 || height <= 0) continue;  // minimised: nothing to draw into
        Draw(width, height);
        bool lastFrame = options.frames && frame == *options.frames;
        if (lastFrame && options.screenshot) {
            shotTaken = true;
            shotWritten = WritePng(renderer_.Screenshot(), *options.screenshot);  // logs a failure itself
        }
        window_.SwapBuffers();
        if (!firstShown_) firstShown_ = Clock::now();
        ++framesShown_;
    }
    if (options.screenshot && !shotTaken)
        Log::Error("No screenshot: the window closed or was minimised before the last frame");
    scene_.Quit();
    bool saved = services.settings ? services.settings->Flush() : true;
    bool traced = services.trace ? !services.trace->Failed() : true;
    return saved && traced && shotWritten && scene_.failure().empty() ? 0 : 1;
}

}  // namespace engine
