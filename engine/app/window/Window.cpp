/*
 * Runs a GLFW window with an OpenGL ES 3.0 context and turns its mouse, wheel and key callbacks
 * into queued engine input events. Open starts GLFW, creates the window and registers the
 * callbacks; these fire while PollEvents or WaitEvents runs and append to events_, which
 * TakeEvents then hands to the caller. pressed_ and keysHeld_ remember what is down, so that
 * losing focus or being minimised can release it. The destructor shuts GLFW down as a whole, so
 * one Window at a time may be open.
 */
#include "engine/app/window/Window.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#include <link.h>
#endif

#include <string_view>

namespace engine {
namespace {

// GLFW callbacks are plain functions without an object; the user pointer set in Open leads back to
// the Window.
Window* Owner(GLFWwindow* handle) {
    return static_cast<Window*>(glfwGetWindowUserPointer(handle));
}

// Mesa's GL driver leaves memory it still owns behind when it is unloaded (at glfwTerminate), which
// leak checkers then report from an unknown module. Keeping every loaded driver mapped for the life of the
// process, as a long-running game does anyway, leaves that memory reachable.
void PinGlDrivers() {
#ifndef __EMSCRIPTEN__
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            // RTLD_NOLOAD loads nothing new: it only reaches a library that is already in the
            // process, and RTLD_NODELETE then keeps that one mapped after its last close.
            if (name.ends_with("_dri.so")) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

// glfwGetError also clears the error, so a second call would not find the same one. The text
// belongs to GLFW, hence the copy.
std::string LastGlfwError() {
    const char* description = nullptr;
    glfwGetError(&description);
    return description ? description : "unknown GLFW error";
}

// The keyboard keys the game reads; letters by their place on a US keyboard, as GLFW names them.
struct KeyBinding {
    int glfwKey;
    KeyCode key;
};
// OnKey ignores a key that is not listed here, apart from P, which it counts before it looks at
// this table.
constexpr KeyBinding kKeys[] = {
    {GLFW_KEY_ESCAPE, KeyCode::Escape},
    {GLFW_KEY_BACKSPACE, KeyCode::Backspace},
    {GLFW_KEY_LEFT, KeyCode::Left},
    {GLFW_KEY_RIGHT, KeyCode::Right},
    {GLFW_KEY_A, KeyCode::A},
    {GLFW_KEY_D, KeyCode::D},
    {GLFW_KEY_SPACE, KeyCode::Space},
    {GLFW_KEY_ENTER, KeyCode::Enter},
    {GLFW_KEY_KP_ENTER, KeyCode::Enter},
    {GLFW_KEY_M, KeyCode::M},
    {GLFW_KEY_F, KeyCode::F},
    {GLFW_KEY_F11, KeyCode::F11},
};

}  // namespace

// Scales window coordinates to framebuffer pixels and flips y to run upwards. In a 400x800 window
// with an 800x1600 framebuffer, the cursor at (100, 200) becomes (200, 1600 - 400) = (200, 1200).
// A window side of 0 takes scale 1 instead of dividing by zero.
Vector2 CursorToScreenPoint(double x, double y, int windowWidth, int windowHeight, int framebufferWidth,
                            int framebufferHeight) {
    double sx = windowWidth > 0 ? static_cast<double>(framebufferWidth) / windowWidth : 1.0;
    double sy = windowHeight > 0 ? static_cast<double>(framebufferHeight) / windowHeight : 1.0;
    return {static_cast<float>(x * sx), static_cast<float>(framebufferHeight - y * sy)};
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    std::string local;
    // From here on the failure paths can write to error without checking it.
    if (!error) error = &local;
    if (!glfwInit()) {
        *error = "cannot open a window: " + LastGlfwError();
        return nullptr;
    }
    // Hints outlast a window's creation, so they start from the defaults.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
#ifndef __EMSCRIPTEN__
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
#endif
    glfwWindowHint(GLFW_RESIZABLE, options.resizable ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_VISIBLE, options.visible ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    GLFWwindow* handle =
        glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
    if (!handle) {
        *error = "cannot open an OpenGL ES 3.0 window: " + LastGlfwError();
        // Comes after the error text is read, since terminating GLFW ends the life of its strings.
        glfwTerminate();
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window());
    window->handle_ = handle;
    // Set before the callbacks are registered, so each can find its Window. The object lives on
    // the heap, so the pointer holds when the unique_ptr is moved.
    glfwSetWindowUserPointer(handle, window.get());
    glfwSetMouseButtonCallback(handle, OnMouseButton);
    glfwSetCursorPosCallback(handle, OnCursor);
    glfwSetKeyCallback(handle, OnKey);
    glfwSetWindowFocusCallback(handle, OnFocus);
    glfwSetWindowIconifyCallback(handle, OnIconify);
    glfwSetScrollCallback(handle, OnScroll);
    glfwMakeContextCurrent(handle);
    // The scan sees only libraries already loaded, so it follows the context's creation.
    PinGlDrivers();
    // The swap interval applies to the current context, so one must be current by now.
    glfwSwapInterval(options.vsync ? 1 : 0);
    return window;
}

Window::~Window() {
    if (handle_) glfwDestroyWindow(handle_);
    glfwTerminate();
}

void Window::MakeCurrent() {
    glfwMakeContextCurrent(handle_);
}
void Window::PollEvents() {
    glfwPollEvents();
}
void Window::SwapBuffers() {
    glfwSwapBuffers(handle_);
}
bool Window::ShouldClose() const {
    return glfwWindowShouldClose(handle_) != 0;
}
void Window::SetShouldClose(bool close) {
    glfwSetWindowShouldClose(handle_, close ? GLFW_TRUE : GLFW_FALSE);
}

int Window::FramebufferWidth() const {
    int w = 0, h = 0;
    glfwGetFramebufferSize(handle_, &w, &h);
    return w;
}

int Window::FramebufferHeight() const {
    int w = 0, h = 0;
    glfwGetFramebufferSize(handle_, &w, &h);
    return h;
}

float Window::ContentScale() const {
#ifdef __EMSCRIPTEN__
    return 1.0f;
#else
    float x = 1.0f, y = 1.0f;
    glfwGetWindowContentScale(handle_, &x, &y);
    return x;
#endif
}

// Hands over the count and resets it, so each press is reported once.
int Window::TakePauseKeyPresses() {
    const int presses = pauseKeyPresses_;
    pauseKeyPresses_ = 0;
    return presses;
}

// Replaces whatever out held with the events since the last call, oldest first. Swapping leaves
// events_ empty and reuses the caller's old storage for the next batch.
void Window::TakeEvents(std::vector<InputEvent>& out) {
    out.clear();
    out.swap(events_);
}

// Asks for both sizes at each event, so a resize needs no bookkeeping here.
Vector2 Window::CursorPoint(double x, double y) const {
    int ww = 0, wh = 0;
    glfwGetWindowSize(handle_, &ww, &wh);
    return CursorToScreenPoint(x, y, ww, wh, FramebufferWidth(), FramebufferHeight());
}

void Window::OnMouseButton(GLFWwindow* handle, int button, int action, int) {
    Window* self = Owner(handle);
    if (!self || button != GLFW_MOUSE_BUTTON_LEFT) return;
    double x = 0, y = 0;
    glfwGetCursorPos(handle, &x, &y);
    // pressed_ pairs each Began with one end: a release that arrives after DropHeldInput has
    // cancelled the touch queues nothing.
    if (action == GLFW_PRESS && !self->pressed_) {
        self->pressed_ = true;
        self->events_.push_back(InputEvent::MakeTouch(0, TouchPhase::Began, self->CursorPoint(x, y)));
    } else if (action == GLFW_RELEASE && self->pressed_) {
        self->pressed_ = false;
        self->events_.push_back(InputEvent::MakeTouch(0, TouchPhase::Ended, self->CursorPoint(x, y)));
    }
}

void Window::OnCursor(GLFWwindow* handle, double x, double y) {
    Window* self = Owner(handle);
    // Moves without the button only move the pointer; Input tells the two apart.
    if (self) self->events_.push_back(InputEvent::MakeTouch(0, TouchPhase::Moved, self->CursorPoint(x, y)));
}

void Window::OnKey(GLFWwindow* handle, int key, int, int action, int) {
    Window* self = Owner(handle);
    if (!self || action == GLFW_REPEAT) return;
    // P never becomes an input event; it is only counted, for TakePauseKeyPresses.
    if (key == GLFW_KEY_P) {
        if (action == GLFW_PRESS) ++self->pauseKeyPresses_;
        return;
    }
    for (const KeyBinding& b : kKeys) {
        if (b.glfwKey != key) continue;
        // DropHeldInput clears the same flags, so a key's release that comes after it finds
        // nothing held and is not queued twice.
        bool& held = self->keysHeld_[static_cast<size_t>(b.key)];
        const bool down = action == GLFW_PRESS;
        // Two keys may stand for one (both Enters): the game sees one press until both are up.
        if (down == held) return;
        held = down;
        self->events_.push_back(InputEvent::MakeKey(b.key, down));
        return;
    }
}

// Ends what is held when its real release may never reach this window. The touch is Canceled, not
// Ended, so it can be told from a finished tap. Flags are cleared as events are queued, so focus
// loss followed by minimising releases things once.
void Window::DropHeldInput() {
    if (pressed_) {
        pressed_ = false;
        double x = 0, y = 0;
        glfwGetCursorPos(handle_, &x, &y);
        events_.push_back(InputEvent::MakeTouch(0, TouchPhase::Canceled, CursorPoint(x, y)));
    }
    for (size_t i = 0; i < keysHeld_.size(); ++i) {
        if (!keysHeld_[i]) continue;
        keysHeld_[i] = false;
        events_.push_back(InputEvent::MakeKey(static_cast<KeyCode>(i), false));
    }
}

void Window::OnFocus(GLFWwindow* handle, int focused) {
    Window* self = Owner(handle);
    if (!self) return;
    self->focused_ = focused == GLFW_TRUE;
    if (!self->focused_) self->DropHeldInput();
}

void Window::OnIconify(GLFWwindow* handle, int iconified) {
    Window* self = Owner(handle);
    if (!self) return;
    self->iconified_ = iconified == GLFW_TRUE;
    if (self->iconified_) self->DropHeldInput();
}

// Sleeps until an event arrives or the time is up; callbacks run inside it just as in PollEvents.
void Window::WaitEvents(double seconds) {
    glfwWaitEventsTimeout(seconds);
}

bool Window::IsFullscreen() const {
    return glfwGetWindowMonitor(handle_) != nullptr;
}

void Window::ToggleFullscreen() {
    if (IsFullscreen()) {
        glfwSetWindowMonitor(handle_, nullptr, windowedX_, windowedY_, windowedWidth_, windowedHeight_,
                             GLFW_DONT_CARE);
        return;
    }
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    if (!mode) return;  // no monitor to fill
    // Saved before the switch, because the way back to a window needs the old position and size.
    glfwGetWindowPos(handle_, &windowedX_, &windowedY_);
    glfwGetWindowSize(handle_, &windowedWidth_, &windowedHeight_);
    // Taking the monitor's current mode fills the screen without changing its resolution.
    glfwSetWindowMonitor(handle_, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
}

void Window::OnScroll(GLFWwindow* handle, double, double yOffset) {
    Window* self = Owner(handle);
    // Purely horizontal scrolling has a yOffset of 0 and queues nothing.
    if (self && yOffset != 0.0) self->events_.push_back(InputEvent::MakeWheel(static_cast<float>(yOffset)));
}

}  // namespace engine
