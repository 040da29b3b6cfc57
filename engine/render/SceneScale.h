#pragma once
// SceneScale: the share of the frame's resolution (on each side) the 3D scene is drawn at by default
// (Renderer::sceneScale). A software rasteriser (Mesa's llvmpipe or softpipe, SwiftShader) fills pixels
// on the processor, and that is what its frames cost: there the scene is drawn at no more than about
// kSoftwarePixels pixels and stretched over the frame, never below half of each side. A GPU draws at full
// size (1).
#include <string_view>

namespace engine {

inline constexpr double kSoftwarePixels = 540.0 * 960.0;

// True for the renderer names (GL_RENDERER) of software rasterisers.
bool IsSoftwareRenderer(std::string_view glRenderer);
// The default scale for a frame of width x height pixels drawn by that renderer.
float DefaultSceneScale(std::string_view glRenderer, int width, int height);

}  // namespace engine
