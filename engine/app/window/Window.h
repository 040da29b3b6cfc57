#pragma once
// Window: the desktop game window (the browser build gets emscripten's canvas through the same calls).
// It opens an OpenGL ES 3.0 context, portrait 9:16 by default and resizable, follows the monitor's
// content scale, and turns the mouse into touch 0, Escape into the back key and the game's other keys into
// key events: what it reads is queued as engine input events, which the game loop (WindowApp) hands to
// engine::Input each frame. It also tells whether the player has turned away from it (another window has
// the focus, or it is minimised), for the loop to pause the game, and it can go fullscreen and back.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

struct GLFWwindow;

namespace engine {

struct WindowOptions {
    std::string title = "Ringfall";
    int width = 450;  // in screen units; multiplied by the content scale
    int height = 800;
    bool resizable = true;
    bool vsync = true;
    bool visible = true;
};

// A cursor position in window coordinates (from the top left, in window units) as a screen point in
// framebuffer pixels from the lower left.
Vector2 CursorToScreenPoint(double x, double y, int windowWidth, int windowHeight, int framebufferWidth,
                            int framebufferHeight);

class Window {
public:
    // Null (and *error says why) when there is no display or no OpenGL ES 3.0.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void MakeCurrent();
    // Reads pending input into the event queue.
    void PollEvents();
    void SwapBuffers();

    bool ShouldClose() const;
    void SetShouldClose(bool close);

    int FramebufferWidth() const;
    int FramebufferHeight() const;
    float ContentScale() const;

    // What happened since the last call, in order: touch 0 from the left mouse button (positions in
    // framebuffer pixels from the lower left), the game's keys down and up (the system's key repeats are
    // left out: a held key is held until it comes up). They replace what `out` held; the window keeps
    // out's storage for the next events, so a loop that passes the same list every frame allocates
    // nothing here once both have grown. When the window loses the focus, the mouse press and the keys
    // held in it end there (cancelled and released), since their releases would go elsewhere.
    void TakeEvents(std::vector<InputEvent>& out);
    // The presses of P since the last call. P pauses the loop; the game never sees it as a key.
    int TakePauseKeyPresses();

    // Ends the mouse press and the keys held now (cancelled and released), as the focus lost does: the
    // events come with the next TakeEvents.
    void DropHeldInput();

    // True while another window has the input focus or this one is minimised. A window starts in front.
    bool InBackground() const { return !focused_ || iconified_; }
    // Waits up to `seconds` for an event (a paused loop sleeps here instead of spinning).
    void WaitEvents(double seconds);

    // Fullscreen on the monitor the window is on (the primary one), or back to the window it was.
    void ToggleFullscreen();
    bool IsFullscreen() const;

private:
    Window() = default;
    static void OnMouseButton(GLFWwindow* handle, int button, int action, int mods);
    static void OnCursor(GLFWwindow* handle, double x, double y);
    static void OnKey(GLFWwindow* handle, int key, int scancode, int action, int mods);
    static void OnFocus(GLFWwindow* handle, int focused);
    static void OnIconify(GLFWwindow* handle, int iconified);
    static void OnScroll(GLFWwindow* handle, double xOffset, double yOffset);
    Vector2 CursorPoint(double x, double y) const;

    GLFWwindow* handle_ = nullptr;
    bool pressed_ = false;
    int pauseKeyPresses_ = 0;
    std::array<bool, kKeyCodeCount> keysHeld_{};
    bool focused_ = true;
    bool iconified_ = false;
    int windowedX_ = 0, windowedY_ = 0, windowedWidth_ = 0, windowedHeight_ = 0;  // before fullscreen
    std::vector<InputEvent> events_;
};

}  // namespace engine
