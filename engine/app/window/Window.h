#pragma once
// Window: the desktop game window (the browser build gets emscripten's canvas through the same calls).
// It opens an OpenGL ES 3.0 context, portrait 9:16 by default and resizable, follows the monitor's
// content scale, and turns the mouse into touch 0 and Escape into the back key. The game loop that
// polls it lives elsewhere.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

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

enum class TouchPhase { Began, Moved, Ended };

struct WindowTouch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0.0f};  // framebuffer pixels from the lower left, like screen points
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
    // Reads pending input into the touch and back-key queues.
    void PollEvents();
    void SwapBuffers();

    bool ShouldClose() const;
    void SetShouldClose(bool close);

    int FramebufferWidth() const;
    int FramebufferHeight() const;
    float ContentScale() const;

    // Touches and back presses since the last call.
    std::vector<WindowTouch> TakeTouches();
    bool TakeBackPressed();

private:
    Window() = default;
    static void OnMouseButton(GLFWwindow* handle, int button, int action, int mods);
    static void OnCursor(GLFWwindow* handle, double x, double y);
    static void OnKey(GLFWwindow* handle, int key, int scancode, int action, int mods);
    Vector2 CursorPoint(double x, double y) const;

    GLFWwindow* handle_ = nullptr;
    bool pressed_ = false;
    bool backPressed_ = false;
    std::vector<WindowTouch> touches_;
};

}  // namespace engine
