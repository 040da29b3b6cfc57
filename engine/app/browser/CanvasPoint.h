#pragma once
// CanvasPoint: a pointer position on the page's canvas as the game's screen position. The page reports
// CSS pixels from the canvas's top-left corner; the canvas holds more pixels than that at a
// devicePixelRatio above 1, and the game wants drawing-buffer pixels from the bottom-left, y up.
#include "engine/core/Math.h"

namespace engine {

// `cssWidth` x `cssHeight` is the canvas's size on the page, `pixelWidth` x `pixelHeight` its drawing
// buffer. A canvas with no size on the page maps everything to the origin.
inline Vector2 CanvasPoint(double cssX, double cssY, double cssWidth, double cssHeight, int pixelWidth,
                           int pixelHeight) {
    if (!(cssWidth > 0.0) || !(cssHeight > 0.0)) return Vector2(0.0f);
    double x = cssX * pixelWidth / cssWidth;
    double y = pixelHeight - cssY * pixelHeight / cssHeight;
    return Vector2(static_cast<float>(x), static_cast<float>(y));
}

}  // namespace engine
