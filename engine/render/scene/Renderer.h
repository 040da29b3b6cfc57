#pragma once
// Renderer: draws a scene through its cameras, lowest depth first. For each camera it gathers the visible
// drawables on the layers the camera sees, leaves out those outside its view, sorts the list and hands it
// to the backend. Lit shaders take the first active Light and the ambient colour set here.
#include "engine/render/Colors.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Scene;

class Renderer {
public:
    explicit Renderer(RenderBackend& backend) : backend_(backend) {}

    Color ambientLight{0.55f, 0.55f, 0.55f, 1.0f};

    struct FrameInfo {
        int cameras = 0;
        int drawn = 0;   // draws handed to the backend, over all cameras
        int culled = 0;  // visible drawables left out because no part of them was in view
    };

    // Draws one frame of the scene into a target of that size in pixels. Without an active camera the
    // frame is cleared to black.
    void Render(Scene& scene, int width, int height);
    const FrameInfo& LastFrame() const { return frame_; }
    // The pixels of the last frame (empty on the null backend).
    Image Screenshot() { return backend_.ReadPixels(); }
    RenderBackend& backend() { return backend_; }

private:
    RenderBackend& backend_;
    DrawList list_;
    FrameInfo frame_;
};

}  // namespace engine
