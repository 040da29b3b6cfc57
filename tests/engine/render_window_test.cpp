// The desktop window, on an X server the test starts itself (Xvfb): an OpenGL ES 3.0 context in a
// portrait window that the GL backend can draw into. Without Xvfb the test fails rather than skips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/window/Window.h"
#include "engine/render/gl/GlBackend.h"
#include "tests/engine/xvfb_server.h"

using namespace engine;

namespace {}  // namespace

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
    std::vector<InputEvent> events{InputEvent::MakeKey(KeyCode::Escape, true)};  // replaced, not kept
    window->TakeEvents(events);
    for (const InputEvent& e : events) {  // the pointer may be reported where it is
        EXPECT_EQ(e.type, InputEvent::Type::Touch);
        EXPECT_EQ(e.phase, TouchPhase::Moved) << "no finger went down";
    }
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
