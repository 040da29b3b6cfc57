#pragma once
// TestWindow: the desktop window on an X server of the test's own (Xvfb), with the GL backend and the
// renderer drawing into it, for the tests that run the window loop. Open() fails the test when any of them
// cannot be made (call it under ASSERT_NO_FATAL_FAILURE): these tests never pass without having drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/window/Window.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/render/scene/Renderer.h"
#include "tests/engine/xvfb_server.h"

struct TestWindow {
    void Open() {
        KeepMesaDriverLoaded();
        std::string error;
        ASSERT_TRUE(xvfb.Start(&error)) << error;
        window = engine::Window::Open(engine::WindowOptions{}, &error);
        ASSERT_NE(window, nullptr) << error;
        backend = std::make_unique<engine::gl::GlBackend>(engine::gl::GlBackend::Target::Window);
        ASSERT_TRUE(backend->Valid());
        renderer = std::make_unique<engine::Renderer>(*backend);
    }

    // Declared in the order they are made, so they go in the reverse one.
    XvfbServer xvfb;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::gl::GlBackend> backend;
    std::unique_ptr<engine::Renderer> renderer;
};
