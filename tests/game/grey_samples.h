#pragma once
// Reading a screenshot as a player who sees no colour does: the grey of a pixel, the grey along an arc
// across the top of a ring segment, and the lines such a run of grey crosses.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Colors.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/MeshRenderer.h"

namespace grey_samples {

inline float Luma(const engine::Color& c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// The grey along an arc across the top of a segment, `radius` from the axis and `height` above the
// segment's middle, from one side of the segment to the other, a little short of its edges. The segment's
// mesh spans its angle about local +z, out to the ring's outer radius of 13.
inline std::vector<float> GreyAcross(const engine::Image& shot, const engine::Camera& camera,
                                     const engine::Transform& segment, float radius, float height = 0.62f) {
    const float side =
        segment.gameObject()->GetComponent<engine::MeshRenderer>()->mesh()->LocalBounds().max.x;
    const float half = std::asin(std::min(side / 13.0f, 1.0f)) * 0.92f;
    std::vector<float> grey;
    constexpr int kSamples = 80;
    for (int i = 0; i <= kSamples; ++i) {
        const float yaw = -half + 2.0f * half * static_cast<float>(i) / kSamples;
        const engine::Vector3 p = camera.WorldToScreenPoint(
            segment.TransformPoint({radius * std::sin(yaw), height, radius * std::cos(yaw)}));
        grey.push_back(Luma(shot.AtScreen(static_cast<int>(p.x), static_cast<int>(p.y))));
    }
    return grey;
}

// Light lines crossed along a run of grey samples: a step of more than `step` up and then down again.
inline int LightLines(const std::vector<float>& grey, float step) {
    int lines = 0;
    float low = grey.front(), high = grey.front();
    bool rising = false;
    for (float g : grey) {
        if (!rising && g > low + step) rising = true, high = g;
        if (rising) high = std::max(high, g);
        if (rising && g < high - step) ++lines, rising = false, low = g;
        if (!rising) low = std::min(low, g);
    }
    return lines;
}

// Dark lines crossed: the light lines of the grey turned over.
inline int DarkLines(std::vector<float> grey, float step) {
    for (float& g : grey) g = 1.0f - g;
    return LightLines(grey, step);
}

}  // namespace grey_samples
