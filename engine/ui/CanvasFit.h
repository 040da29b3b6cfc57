#pragma once
// CanvasFit: how the virtual portrait canvas of 480 x 800 units is laid over a screen of any size.
//
// The canvas is scaled uniformly (units are square on every screen) and centred, so canvas point (0, 0) is
// the middle of the screen, x to the right and y up. The fit rule picks the scale:
//   Height  the canvas is always 800 units tall; the visible width is 800 x w / h units, wider than 480 on
//           squat screens and narrower on tall ones. The game's layout fitters assume this rule.
//   Width   the canvas is always 480 units wide; the visible height follows the screen.
//   Inside  the whole 480 x 800 is visible: the smaller of the two scales; bars of extra canvas show on
//           the long side.
// Widgets that must stick to a screen edge whatever its shape use a UiAnchor.
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

enum class CanvasFitMode { Height, Width, Inside };

struct CanvasFit {
    static constexpr float kReferenceWidth = 480.0f;
    static constexpr float kReferenceHeight = 800.0f;

    Vector2 screen{kReferenceWidth, kReferenceHeight};  // pixels
    float pixelsPerUnit = 1.0f;

    // The fit of the reference canvas on a screen; a screen side below one pixel counts as one pixel.
    static CanvasFit Compute(int screenWidth, int screenHeight, CanvasFitMode mode,
                             Vector2 reference = {kReferenceWidth, kReferenceHeight});

    // The canvas area the screen shows, centred on (0, 0).
    Vector2 VisibleSize() const { return screen / pixelsPerUnit; }
    UiRect VisibleRect() const { return UiRect::FromCenter({0.0f, 0.0f}, VisibleSize()); }

    // Screen pixels have their origin at the bottom-left corner with y up.
    Vector2 ScreenToCanvas(Vector2 pixel) const { return (pixel - screen * 0.5f) / pixelsPerUnit; }
    Vector2 CanvasToScreen(Vector2 unit) const { return unit * pixelsPerUnit + screen * 0.5f; }
};

}  // namespace engine
