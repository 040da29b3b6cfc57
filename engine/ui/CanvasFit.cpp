/*
 * Works out the one scale that lays the canvas over a screen, from the width ratio, the height
 * ratio or the smaller of both.
 */
#include "engine/ui/CanvasFit.h"

#include <algorithm>

namespace engine {

CanvasFit CanvasFit::Compute(int screenWidth, int screenHeight, CanvasFitMode mode, Vector2 reference) {
    CanvasFit fit;
    fit.screen = {static_cast<float>(std::max(screenWidth, 1)),
                  static_cast<float>(std::max(screenHeight, 1))};
    // A 1080 x 1920 screen with the 480 x 800 reference gives 2.25 by width and 2.4 by height, so
    // Inside takes 2.25.
    const float byWidth = fit.screen.x / std::max(reference.x, 1.0f);
    const float byHeight = fit.screen.y / std::max(reference.y, 1.0f);
    switch (mode) {
        case CanvasFitMode::Height:
            fit.pixelsPerUnit = byHeight;
            break;
        case CanvasFitMode::Width:
            fit.pixelsPerUnit = byWidth;
            break;
        case CanvasFitMode::Inside:
            fit.pixelsPerUnit = std::min(byWidth, byHeight);
            break;
    }
    return fit;
}

}  // namespace engine
