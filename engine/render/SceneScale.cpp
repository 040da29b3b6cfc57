#include "engine/render/SceneScale.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool IsSoftwareRenderer(std::string_view glRenderer) {
    for (std::string_view name : {"llvmpipe", "softpipe", "SwiftShader", "swrast"}) {
        if (glRenderer.find(name) != std::string_view::npos) return true;
    }
    return false;
}

float DefaultSceneScale(std::string_view glRenderer, int width, int height) {
    if (!IsSoftwareRenderer(glRenderer) || width <= 0 || height <= 0) return 1.0f;
    const double pixels = static_cast<double>(width) * static_cast<double>(height);
    return static_cast<float>(std::clamp(std::sqrt(kSoftwarePixels / pixels), 0.5, 1.0));
}

}  // namespace engine
