#pragma once
// BrowserApp: the game's main loop in the browser. The browser calls Frame once per display refresh
// (emscripten_set_main_loop, which uses requestAnimationFrame); each frame:
//
//   1. the canvas's drawing buffer follows its size on the page times devicePixelRatio, so the picture
//      stays sharp; a new size reaches the game as a screen-size change
//   2. hooks.beforeFrame(realSeconds), e.g. the host delivering its callbacks
//   3. AppFrame::Run: input, scene, settings flush; then the audio device's Update
//   4. hooks.draw(width, height) into the canvas's drawing buffer
//
// Frame lengths are real time as FrameClock cuts them. When the page is hidden its settings are written
// out at once and hooks.focus(false) runs (true when it is shown again); when the page goes away for good
// the scene gets OnApplicationQuit and the settings are written one last time.
#include <functional>
#include <string>

#include "engine/app/browser/BrowserInput.h"
#include "engine/app/browser/BrowserStats.h"
#include "engine/app/browser/FrameClock.h"

namespace engine {

class Scene;

class BrowserApp {
public:
    struct Hooks {
        std::function<void(float realSeconds)> beforeFrame;
        std::function<void(int width, int height)> draw;
        std::function<void(bool focused)> focus;
    };

    // The scene must have an Input in its services. One BrowserApp per page.
    BrowserApp(Scene& scene, std::string canvasSelector, Hooks hooks);
    ~BrowserApp();
    BrowserApp(const BrowserApp&) = delete;
    BrowserApp& operator=(const BrowserApp&) = delete;

    // Creates a WebGL 2 context on the canvas and makes it current. False, with the reason in `error`,
    // when the browser gives none.
    bool CreateContext(std::string& error);
    // Hands the loop to the browser and does not come back: the page runs it from now on.
    [[noreturn]] void Run();
    // One frame; Run's loop calls it.
    void Frame();

    int Width() const { return width_; }
    int Height() const { return height_; }
    const BrowserStats& Stats() const { return stats_; }

    // The page's lifecycle, from its listeners.
    void OnVisibility(bool visible);
    void OnPageGone();

    static BrowserApp* Current() { return current_; }

private:
    void FollowCanvasSize();

    Scene& scene_;
    std::string canvas_;
    Hooks hooks_;
    BrowserInput input_;
    BrowserStats stats_;
    FrameClock clock_;
    int width_ = 0;
    int height_ = 0;
    double lastFrameMs_ = 0.0;
    bool quit_ = false;
    inline static BrowserApp* current_ = nullptr;
};

}  // namespace engine
