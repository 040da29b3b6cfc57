#pragma once
// Drawable: a component the Renderer draws (mesh, trail and particle renderers). Each frame, for each camera
// that sees its layer, the renderer asks it to add its draws to the camera's list.
#include "engine/core/Bounds.h"
#include "engine/render/DrawList.h"
#include "engine/render/camera/CameraMath.h"

namespace engine {

struct DrawContext {
    const CameraView& camera;
    glm::mat4 viewProjection;
};

class Drawable {
public:
    virtual ~Drawable() = default;
    // Enabled, on an active object, with something to draw.
    virtual bool IsVisible() const = 0;
    // Where it is in the world, for culling and the see-through order.
    virtual Bounds WorldBounds() const = 0;
    virtual void AddDraws(DrawList& list, const DrawContext& context) = 0;
};

// Depth of a point in front of the camera.
float DepthInView(const CameraView& camera, const glm::vec3& world);

}  // namespace engine
