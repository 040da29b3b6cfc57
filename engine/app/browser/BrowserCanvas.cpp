#include "engine/app/browser/BrowserCanvas.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Drawing-buffer pixels per CSS pixel, at most kMaxPixelRatio: a phone at 3 would fill 2.25 times the
// pixels of 2 for a picture the eye hardly tells apart at that density.
double PixelRatio() {
    return std::min(emscripten_get_device_pixel_ratio(), BrowserCanvas::kMaxPixelRatio);
}

}  // namespace

std::unique_ptr<BrowserCanvas> BrowserCanvas::Open(const std::string& selector, std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;  // the page never shows through the game
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    // At two drawing-buffer pixels per CSS pixel and more, edges are smooth enough without multisampling,
    // which would cost a phone most on exactly those large buffers.
    attributes.antialias = PixelRatio() < 2.0 ? EM_TRUE : EM_FALSE;
    attributes.preserveDrawingBuffer = EM_FALSE;
    attributes.enableExtensionsByDefault = EM_TRUE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector.c_str(), &attributes);
    if (context <= 0) {
        error = "this browser gives no WebGL 2 context for the canvas '" + selector + "'";
        return nullptr;
    }
    if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        error = "the WebGL 2 context of the canvas '" + selector + "' cannot be made current";
        return nullptr;
    }
    // The renderer's real name (a GPU's, or SwiftShader's) decides the 3D scene's default resolution
    // (SceneScale.h); a browser that does not give it is taken for a GPU.
    emscripten_webgl_enable_extension(context, "WEBGL_debug_renderer_info");
    std::unique_ptr<BrowserCanvas> canvas(new BrowserCanvas(selector));
    canvas->FollowPageSize();
    return canvas;
}

bool BrowserCanvas::FollowPageSize() {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
    double ratio = PixelRatio();
    int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    if (width == width_ && height == height_) return false;
    emscripten_set_canvas_element_size(selector_.c_str(), width, height);
    width_ = width;
    height_ = height;
    return true;
}

}  // namespace engine
