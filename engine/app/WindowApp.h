#pragma once
// WindowApp: the desktop main loop. Each frame it reads the window's input into the scene's Input, runs
// the same AppFrame::Run as the headless loop with the real time since the last frame, lets the audio
// device reclaim finished voices, draws the scene through the Renderer and shows it. Closing the window
// ends the loop; the scene then gets OnApplicationQuit and the settings are flushed.
//
// While the window is in the background (another window has the focus, or it is minimised) the game is
// paused (AppPause): no frames run, the last one stays on show, the sound is muted and the settings are
// written out; the time away counts for nothing. The P key pauses the same way in front and P again goes
// on: the loop keeps that key to itself, and the game sees nothing of what is done while it is paused (a
// press or a key held as it pauses ends there). F11 or F toggles fullscreen.
//
// A run may be cut short after a number of frames (scripted runs, screenshots under Xvfb): the script's
// events are fed by frame number as in a headless run, and the last frame can be written as a PNG. With
// `scriptTime` a frame lasts what the script says (1/60 s, or its "dt") instead of the real time, so the
// window plays exactly the game the headless run of that script plays, however long drawing takes.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class Input;
class Renderer;
class Scene;
class ScriptedInput;
class Window;

struct WindowRunOptions {
    std::optional<int> frames;                        // none: until the window is closed
    std::optional<std::filesystem::path> screenshot;  // the last frame drawn, as a PNG
    const ScriptedInput* script = nullptr;            // fed by frame number; must outlive the run
    bool scriptTime = false;                          // frames last the script's time, not the real one
    // A frame never counts as longer than this, so a stall (a dragged window, a breakpoint) does not
    // throw the ball through several rings at once.
    float maxFrameSeconds = 0.1f;
    // Told when the game pauses (false) and goes on (true); may be empty.
    std::function<void(bool focused)> onFocus;
};

class WindowApp {
public:
    using Clock = std::chrono::steady_clock;

    // The window's GL context must be current and the renderer must draw into the window.
    WindowApp(Window& window, Scene& scene, Renderer& renderer)
        : window_(window), scene_(scene), renderer_(renderer) {}

    // Runs the loop and returns the exit code: 0, or 1 when the settings could not be saved, the trace
    // failed or the screenshot could not be written.
    int Run(const WindowRunOptions& options);

    // Frames shown by the last Run, and when the first of them reached the screen (after its buffer swap).
    int FramesShown() const { return framesShown_; }
    std::optional<Clock::time_point> FirstFrameShownAt() const { return firstShown_; }

private:
    // The window's new input and size go to the scene's Input; false once the window wants to close.
    bool ReadWindow(int& width, int& height);
    // P pressed: pauses or goes on. The input held as it pauses ends for the game then (cancelled and
    // released); what was held while paused is dropped as it goes on.
    void TogglePauseKey(Input* input);
    float FrameSeconds(Clock::time_point& last, float maxSeconds) const;
    // Waits for the player to come back (or press P), showing the last frame.
    void WaitPaused(int width, int height);
    void Draw(int width, int height);

    Window& window_;
    Scene& scene_;
    Renderer& renderer_;
    int framesShown_ = 0;
    std::optional<Clock::time_point> firstShown_;
    std::vector<InputEvent> events_;   // each frame's window events, the storage kept
    std::vector<InputEvent> dropped_;  // the ends of the input held as the P key pauses or goes on
    bool keyPaused_ = false;           // paused by the P key
};

}  // namespace engine
