#pragma once
// Window: the desktop game window (the browser build gets emscripten's canvas through the same calls).
// It opens an OpenGL ES 3.0 context, portrait 9:16 by default and resizable, follows the monitor's
// content scale, and turns the mouse into touch 0 and Escape into the back key: what it reads is queued
// as engine input events, which the game loop (WindowApp) hands to engine::Input each frame.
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
    // framebuffer pixels from the lower left), Escape down and up as the back key. They replace what
    // `out` held; the window keeps out's storage for the next events, so a loop that passes the same
    // list every frame allocates nothing here once both have grown.
    void TakeEvents(std::vector<InputEvent>& out);

private:
    Window() = default;
    static void OnMouseButton(GLFWwindow* handle, int button, int action, int mods);
    static void OnCursor(GLFWwindow* handle, double x, double y);
    static void OnKey(GLFWwindow* handle, int key, int scancode, int action, int mods);
    static void OnScroll(GLFWwindow* handle, double xOffset, double yOffset);
    Vector2 CursorPoint(double x, double y) const;

    GLFWwindow* handle_ = nullptr;
    bool pressed_ = false;
    std::vector<InputEvent> events_;
};

}  // namespace engine
