#pragma once
// BrowserApp: the game's main loop in the browser. The browser calls Frame once per display refresh
// (emscripten_set_main_loop, which uses requestAnimationFrame); each frame:
//
//   1. the canvas follows its size on the page (BrowserCanvas); a new size reaches the game as a
//      screen-size change
//   2. AppFrame::Run: input, scene, settings flush; then the audio device's Update
//   3. hooks.draw(width, height) into the canvas's drawing buffer
//   4. the frame is counted: window.ringfallFrames is the number of frames finished, and
//      window.ringfallStats() tells the rest of BrowserStats
//
// Frame lengths are real time as FrameClock cuts them. While the page is hidden (another tab, a minimised
// browser) the game is paused (AppPause): no frames run, the sound is muted, the settings are written out
// at once and hooks.focus(false) runs (true when it is shown again, and the game goes on from the same
// frame). When the page goes away for good the scene gets OnApplicationQuit and the settings are written
// one last time.
//
// A scene may ask to end after a frame (Scene::quitRequested: a pick scene's play button). The loop then
// asks hooks.next for the scene to go on with; the hook ends the old scene itself (its OnApplicationQuit,
// its settings) and returns the new one, which shares the old one's input, sound and settings, and the
// next frame runs it. A page cannot close itself: without a next scene the old one keeps running, as
// before the request.
#include <functional>
#include <string>

#include "engine/app/AppPause.h"
#include "engine/app/browser/BrowserCanvas.h"
#include "engine/app/browser/BrowserInput.h"
#include "engine/app/browser/BrowserStats.h"
#include "engine/app/browser/FrameClock.h"

namespace engine {

class InputRecorder;
class Scene;

class BrowserApp {
public:
    // What the draw hook drew, for the page's stats.
    struct DrawnFrame {
        int cameras = 0;
        int draws = 0;       // the scene's draws over all cameras
        int uiDraws = 0;     // the screens' draws after them
        int sceneWidth = 0;  // the size the 3D scene was drawn at (less than the canvas's when scaled)
        int sceneHeight = 0;
    };
    struct Hooks {
        std::function<DrawnFrame(int width, int height)> draw;
        std::function<void(bool focused)> focus;
        // Once per scene, after the first frame that asked it to end: the scene to go on with, or null.
        std::function<Scene*()> next;
    };

    // The scene must have an Input in its services; its screen size becomes the canvas's. One
    // BrowserApp per page.
    BrowserApp(Scene& scene, BrowserCanvas& canvas, Hooks hooks);
    ~BrowserApp();
    BrowserApp(const BrowserApp&) = delete;
    BrowserApp& operator=(const BrowserApp&) = delete;

    // Hands the loop to the browser and does not come back: the page runs it from now on.
    [[noreturn]] void Run();
    // One frame; Run's loop calls it.
    void Frame();

    const BrowserStats& Stats() const { return stats_; }

    // The page's lifecycle, from its listeners.
    void OnVisibility(bool visible);
    void OnPageGone();
    bool Paused() const { return pause_.Paused(); }
    // For window.ringfallPause(): bit 0 paused, bit 1 the sound muted.
    int PauseState() const;
    // The input's recorder, when the game records (window.ringfallRecording()).
    const InputRecorder* Recorder() const;

    static BrowserApp* Current() { return current_; }

private:
    // The scene has asked to end: goes on with the next scene, if the hook gives one.
    void FollowNextScene();

    Scene* scene_;
    BrowserCanvas& canvas_;
    Hooks hooks_;
    BrowserInput input_;
    BrowserStats stats_;
    FrameClock clock_;
    AppPause pause_;
    double lastFrameMs_ = 0.0;
    bool quit_ = false;
    bool nextAsked_ = false;  // hooks.next has been asked for the current scene
    inline static BrowserApp* current_ = nullptr;
};

}  // namespace engine
