#pragma once
// Renderer: draws a scene through its cameras, lowest depth first. For each camera it gathers the visible
// drawables on the layers the camera sees, leaves out those outside its view, sorts the list and hands it
// to the backend. Lit shaders take the first active Light and the ambient colour set here.
//
// The UI goes in among them: every canvas (UiRoot on an active object) builds its draw list, which the UI
// pass turns into quads in the canvas's font and atlas (read through the scene's Resources), drawn over the
// whole target after the cameras up to the canvas's `cameraDepth` (by default after all of them). A camera
// of a greater depth draws over the UI. Every loop (window, browser, headless screenshot) draws its frame
// with Render.
#include <optional>
#include <vector>

#include "engine/core/Colors.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ui/UiPass.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Camera;
class Drawable;
class GameObject;
class Light;
class Scene;
class UiRoot;

class Renderer {
public:
    explicit Renderer(RenderBackend& backend) : backend_(backend) {}

    Color ambientLight{0.55f, 0.55f, 0.55f, 1.0f};
    // The 3D scene's resolution as a share of the frame's on each side (kMinSceneScale to 1, SceneScale.h).
    // Below 1 the cameras drawn before the first canvas draw into a smaller target, stretched over the
    // frame before the UI, which keeps its full size; cameras drawn after a canvas draw at full size.
    // Where the backend has no such target, everything draws at full size. None: DefaultSceneScale for
    // the backend's device and the frame's size (below 1 only on a software rasteriser).
    std::optional<float> sceneScale;

    struct FrameInfo {
        int cameras = 0;
        int drawn = 0;   // draws handed to the backend, over all cameras
        int culled = 0;  // visible drawables left out because no part of them was in view
        int canvases = 0;
        int uiDraws = 0;     // UI batches handed to the backend
        int sceneWidth = 0;  // the size the first cameras drew at (the frame's, unless scaled)
        int sceneHeight = 0;
    };

    // Draws one frame of the scene into a target of that size in pixels. Without an active camera the
    // frame is cleared to black. The renderer keeps its lists from frame to frame: a frame allocates only
    // where the scene or its UI has grown past every frame before it.
    void Render(Scene& scene, int width, int height);
    const FrameInfo& LastFrame() const { return frame_; }
    // The pixels of the last frame (empty on the null backend).
    Image Screenshot() { return backend_.ReadPixels(); }
    RenderBackend& backend() { return backend_; }

    const UiPass& uiPass() const { return uiPass_; }

private:
    // What a frame draws, gathered from the scene's active objects in hierarchy order: active cameras
    // (by depth, the scene's order within a depth), active lights, visible drawables and canvases (by
    // their camera depth, the same way).
    struct SceneContents {
        std::vector<Camera*> cameras;
        std::vector<Light*> lights;
        std::vector<Drawable*> drawables;
        std::vector<UiRoot*> canvases;
    };

    static void GatherObject(const GameObject& object, SceneContents& out);
    void Gather(const Scene& scene);
    // Draws with the camera at the frame's size into a target of targetWidth x targetHeight.
    void DrawCamera(Camera& camera, const SceneLighting& lighting, int width, int height, int targetWidth,
                    int targetHeight);
    // Starts the scaled scene when sceneScale asks for it; false when the cameras draw at full size.
    bool BeginScaledScene(int width, int height, int& sceneWidth, int& sceneHeight);
    void DrawCanvas(Scene& scene, UiRoot& canvas, int width, int height);

    RenderBackend& backend_;
    // Kept from frame to frame for their storage: once they have grown to the scene, a frame allocates
    // nothing to gather, sort or issue its draws.
    std::vector<GameObject*> roots_;
    SceneContents contents_;
    DrawList list_;
    UiDrawList uiList_;
    UiPass uiPass_;
    FrameInfo frame_;
};

}  // namespace engine
