// The desktop window, on an X server the test starts itself (Xvfb): an OpenGL ES 3.0 context in a
// portrait window that the GL backend can draw into. Without Xvfb the test fails rather than skips.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "engine/app/window/Window.h"
#include "engine/render/gl/GlBackend.h"

using namespace engine;

namespace {

// An Xvfb of our own; it tells us its display number through a pipe (-displayfd).
class XvfbServer {
public:
    bool Start(std::string* error) {
        int fds[2];
        if (pipe(fds) != 0) {
            *error = "pipe failed";
            return false;
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "720x1280x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) {
            *error = "Xvfb did not start (is the xvfb package installed?)";
            return false;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        return true;
    }
    ~XvfbServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

private:
    pid_t pid_ = -1;
};

// Closing GLFW unloads Mesa's driver while memory it still owns is live; LeakSanitizer then reports that
// memory as leaked from an unknown module. Keeping the driver mapped (as a long-running game does)
// leaves it reachable, so the sanitizer run stays meaningful without a blanket suppression.
void KeepMesaDriverLoaded() {
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
}

}  // namespace

TEST(RenderWindow, OpensAPortraitGlesWindowTheBackendDrawsInto) {
    KeepMesaDriverLoaded();
    XvfbServer server;
    std::string error;
    ASSERT_TRUE(server.Start(&error)) << error;
    auto window = Window::Open(WindowOptions{}, &error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_EQ(window->FramebufferWidth() * 16, window->FramebufferHeight() * 9);
    EXPECT_GT(window->ContentScale(), 0.0f);

    gl::GlBackend backend(gl::GlBackend::Target::Window);
    ASSERT_TRUE(backend.Valid());
    EXPECT_EQ(backend.Version().rfind("OpenGL ES 3", 0), 0u) << backend.Version();
    RenderView view;
    view.viewport = {0, 0, static_cast<float>(window->FramebufferWidth()),
                     static_cast<float>(window->FramebufferHeight())};
    view.background = {1, 0, 0, 1};
    backend.BeginFrame(window->FramebufferWidth(), window->FramebufferHeight());
    backend.Draw(view, DrawList{});
    backend.EndFrame();
    Image image = backend.ReadPixels();
    EXPECT_EQ(image.width, window->FramebufferWidth());
    Color middle = image.At(image.width / 2, image.height / 2);
    EXPECT_NEAR(middle.r, 1.0f, 0.01f);
    EXPECT_NEAR(middle.g, 0.0f, 0.01f);
    window->SwapBuffers();

    window->PollEvents();
    EXPECT_TRUE(window->TakeTouches().empty());
    EXPECT_FALSE(window->TakeBackPressed());
    EXPECT_FALSE(window->ShouldClose());
    window->SetShouldClose(true);
    EXPECT_TRUE(window->ShouldClose());
}

TEST(RenderWindow, CursorPositionsBecomeScreenPoints) {
    struct Case {
        double x, y;
        int windowW, windowH, framebufferW, framebufferH;
        Vector2 expected;
    };
    const Case cases[] = {
        {0, 0, 450, 800, 450, 800, {0, 800}},          // top left of the window
        {450, 800, 450, 800, 450, 800, {450, 0}},      // bottom right
        {100, 200, 450, 800, 900, 1600, {200, 1200}},  // framebuffer at twice the window's units
        {10, 10, 0, 0, 450, 800, {10, 790}},           // a minimised window reports no size
    };
    for (const Case& c : cases) {
        Vector2 p = CursorToScreenPoint(c.x, c.y, c.windowW, c.windowH, c.framebufferW, c.framebufferH);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
    }
}
