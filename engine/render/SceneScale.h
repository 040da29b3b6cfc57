#pragma once
// SceneScale: the share of the frame's resolution (on each side) the 3D scene is drawn at
// (Renderer::sceneScale). A software rasteriser (Mesa's llvmpipe or softpipe, SwiftShader) fills pixels
// on the processor, and filling them is most of what its frames cost: by default it draws the scene at
// no more than about kSoftwarePixels pixels, stretched over the frame, and never below half of each side.
// A GPU draws the scene at full size (1). The UI is drawn at full size either way.
#include <optional>
#include <string_view>

namespace engine {

// The least share a scene is drawn at, asked for or not: below it the picture falls apart.
inline constexpr float kMinSceneScale = 0.25f;
// The most pixels a software rasteriser fills for the scene by default (540 x 960, a quarter of 1080 x 1920).
inline constexpr double kSoftwarePixels = 540.0 * 960.0;

// True for the renderer names (GL_RENDERER) of software rasterisers.
bool IsSoftwareRenderer(std::string_view glRenderer);
// The default share for a frame of width x height pixels drawn by that renderer: 1 on a GPU and for a
// frame of no more than kSoftwarePixels, else sqrt(kSoftwarePixels / pixels), at least 0.5.
float DefaultSceneScale(std::string_view glRenderer, int width, int height);
// A share written as a decimal number ("0.5", "1"), from kMinSceneScale to 1; none for any other text.
std::optional<float> ParseSceneScale(std::string_view text);

}  // namespace engine
