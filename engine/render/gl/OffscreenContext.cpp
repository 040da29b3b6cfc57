/*
 * Creates an OpenGL ES 3.0 context through EGL with no window or surface, for builds outside the
 * browser. Create goes from display to config to context, makes the context current and hands
 * ownership to the caller; a failing step returns null with a message. With no default framebuffer
 * behind it, drawing needs a framebuffer object.
 */
#ifndef __EMSCRIPTEN__
#include "engine/render/gl/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>

#include "engine/render/gl/GlHeaders.h"

namespace engine::gl {
namespace {

// eglGetError reports on the latest EGL call of this thread, so this must run before another EGL
// call is made.
std::string EglError(const char* what) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%s failed (EGL error 0x%04x)", what,
                  static_cast<unsigned>(eglGetError()));
    return buffer;
}

EGLDisplay SurfacelessDisplay() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create(std::string* error) {
    std::string local;
    // Pointing at a local string lets the steps below write their message without checking for
    // null.
    if (!error) error = &local;
    EGLDisplay display = SurfacelessDisplay();
    if (display == EGL_NO_DISPLAY) {
        *error = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)";
        return nullptr;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        *error = EglError("eglInitialize");
        return nullptr;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        *error = EglError("eglBindAPI");
        return nullptr;
    }
    // The surface type is 0 because EGL's default asks for window support, which a surfaceless
    // display need not offer.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, 0,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // Finding no config is not an error yet: null is passed on, and eglCreateContext decides
    // whether it accepts a context without one.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) config = nullptr;
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        *error = EglError("eglCreateContext (OpenGL ES 3.0)");
        return nullptr;
    }
    // The result owns the context before it is made current, so a failure below destroys it
    // through the destructor.
    std::unique_ptr<OffscreenContext> result(new OffscreenContext());
    result->display_ = display;
    result->context_ = context;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        *error = EglError("eglMakeCurrent (surfaceless)");
        return nullptr;
    }
    return result;
}

OffscreenContext::~OffscreenContext() {
    if (!context_) return;
    // EGL puts off destroying a context while it is current, so it is released first. A different
    // current context is left alone.
    if (eglGetCurrentContext() == static_cast<EGLContext>(context_)) {
        eglMakeCurrent(static_cast<EGLDisplay>(display_), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    eglDestroyContext(static_cast<EGLDisplay>(display_), static_cast<EGLContext>(context_));
}

void OffscreenContext::MakeCurrent() {
    eglMakeCurrent(static_cast<EGLDisplay>(display_), EGL_NO_SURFACE, EGL_NO_SURFACE,
                   static_cast<EGLContext>(context_));
}

std::string OffscreenContext::Renderer() const {
    // GL describes whichever context is current, so this one must be. The string is null without a
    // context, and std::string cannot be built from null.
    const GLubyte* text = glGetString(GL_RENDERER);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace engine::gl
#endif
