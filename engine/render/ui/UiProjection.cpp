/*
 * Maps canvas space, centred on zero, to clip space for drawing and to target pixels for clipping;
 * both have to agree on the visible canvas or clip edges drift from the quads.
 */
#include "engine/render/ui/UiProjection.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A canvas coordinate along one side as the nearest pixel boundary, kept on the target.
int ToPixel(float canvas, float canvasSide, int pixels) {
    // On a canvas 1000 wide and a target of 1920 pixels, 250 becomes (0.25 + 0.5) * 1920 = 1440.
    const float at = std::round((canvas / canvasSide + 0.5f) * static_cast<float>(pixels));
    return static_cast<int>(std::clamp(at, 0.0f, static_cast<float>(pixels)));
}

}  // namespace

Matrix4 UiCanvasProjection(Vector2 canvasSize) {
    const Vector2 half = canvasSize * 0.5f;
    return glm::ortho(-half.x, half.x, -half.y, half.y, -1.0f, 1.0f);
}

ScissorRect UiClipToPixels(const UiRect& clip, Vector2 canvasSize, int width, int height) {
    // An empty canvas or target gives an empty rectangle, which also keeps ToPixel from dividing
    // by zero.
    if (canvasSize.x <= 0.0f || canvasSize.y <= 0.0f || width <= 0 || height <= 0) return {};
    const int x0 = ToPixel(clip.xMin, canvasSize.x, width), x1 = ToPixel(clip.xMax, canvasSize.x, width);
    const int y0 = ToPixel(clip.yMin, canvasSize.y, height), y1 = ToPixel(clip.yMax, canvasSize.y, height);
    // The size comes from the rounded edges, so two clips that share an edge meet without a gap or
    // overlap.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace engine
