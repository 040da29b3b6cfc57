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

std::optional<float> ParseSceneScale(std::string_view text) {
    // Digits with at most one point among them: no sign, exponent or space. (Not every standard library
    // we build with reads floating-point numbers with from_chars.)
    double value = 0.0, unit = 1.0;
    bool point = false, digits = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        digits = true;
        const int digit = c - '0';
        if (point) {
            unit /= 10.0;
            value += digit * unit;
        } else {
            value = value * 10.0 + digit;
        }
    }
    if (!digits || !(value >= kMinSceneScale && value <= 1.0)) return std::nullopt;
    return static_cast<float>(value);
}

}  // namespace engine
