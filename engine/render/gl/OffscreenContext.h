#pragma once
// OffscreenContext: an OpenGL ES 3.0 context with no window and no display server (EGL's surfaceless
// platform), for tests, screenshots of headless runs and tools. Drawing goes into the GL backend's
// offscreen framebuffer. Not available in the browser build.
#include <memory>
#include <string>

namespace engine::gl {

class OffscreenContext {
public:
    // Creates the context and makes it current; null (and *error says why) when EGL cannot give one.
    static std::unique_ptr<OffscreenContext> Create(std::string* error);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    void MakeCurrent();
    // The GL_RENDERER text, e.g. "llvmpipe (...)".
    std::string Renderer() const;

private:
    OffscreenContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine::gl
