/*
 * Derives the matrices, position and viewport from a camera; clear flags, background and lighting
 * keep their defaults for the caller to set.
 */
#include "engine/render/RenderView.h"

namespace engine {

RenderView MakeRenderView(const CameraView& camera) {
    RenderView view;
    view.view = ViewMatrix(camera.position, camera.rotation);
    view.projection = ProjectionMatrix(camera);
    view.cameraPosition = camera.position;
    view.viewport = camera.pixelRect;
    return view;
}

}  // namespace engine
