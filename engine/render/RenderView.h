#pragma once
// RenderView: what a backend needs to draw one camera's list: matrices, the pixel rectangle in the target,
// what to clear and the scene's light.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Colors.h"
#include "engine/render/camera/CameraMath.h"

namespace engine {

struct SceneLighting {
    glm::vec3 direction{0.3f, -0.8f, 0.5f};  // the way the light travels
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 0.6f;
    Color ambient{0.55f, 0.55f, 0.55f, 1.0f};
};

struct RenderView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    PixelRect viewport;
    bool clearColor = true;
    bool clearDepth = true;
    Color background{0.0f, 0.0f, 0.0f, 1.0f};
    SceneLighting lighting;
};

// The view of a camera drawn into the rectangle it describes.
RenderView MakeRenderView(const CameraView& camera);

}  // namespace engine
