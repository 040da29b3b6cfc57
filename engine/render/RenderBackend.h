#pragma once
// RenderBackend: where draw lists go. The GL backend draws them with OpenGL ES 3.0 (WebGL 2 in the browser);
// the null backend only counts them, so headless runs and tests never need a GPU.
#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/RenderView.h"
#include "engine/render/ui/UiFrame.h"

namespace engine {

struct RenderStats {
    int frames = 0;
    int drawCalls = 0;        // the scene's cameras
    int uiDrawCalls = 0;      // UI batches
    int programChanges = 0;   // how often another shader program was bound
    int materialChanges = 0;  // how often another material's properties were set
    int meshUploads = 0;      // vertex data sent to the GPU
    int textureUploads = 0;
    int scaledScenes = 0;  // scenes drawn at a reduced resolution and stretched over the frame
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Starts a frame on a target of that size in pixels.
    virtual void BeginFrame(int width, int height) = 0;
    // Draws one camera's sorted list.
    virtual void Draw(const RenderView& view, const DrawList& list) = 0;
    // The scene at a reduced resolution: from BeginScaledScene until EndScaledScene the cameras draw into
    // a target of width x height pixels (less than the frame's), which EndScaledScene stretches over the
    // whole frame. False (the default) when the backend has no such target: then draw at full size.
    virtual bool BeginScaledScene(int /*width*/, int /*height*/) { return false; }
    virtual void EndScaledScene() {}
    // Draws a canvas's UI over the whole target, over what the cameras drew: one draw call per draw.
    virtual void DrawUi(const UiFrame& frame) = 0;
    virtual void EndFrame() = 0;
    // The pixels of the frame drawn last (empty where the backend draws nothing).
    virtual Image ReadPixels() = 0;

    // Who draws: GL_RENDERER for the GL backend (a GPU's name, or a software rasteriser's such as
    // "llvmpipe"); empty where nothing draws.
    virtual std::string_view DeviceName() const { return {}; }

    const RenderStats& Stats() const { return stats_; }
    void ResetStats() { stats_ = {}; }

protected:
    RenderStats stats_;
};

}  // namespace engine
