#pragma once
// The UI's view of the screen: the visible canvas (canvas units, centred on (0, 0), y up) fills the whole
// target, so a canvas point maps to clip space by an orthographic projection and a canvas rectangle to
// whole pixels for the scissor test.
#include "engine/core/Math.h"
#include "engine/render/ui/UiFrame.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Canvas units to clip space for a visible canvas of that size: its left edge at x = -1, its top at y = 1.
Matrix4 UiCanvasProjection(Vector2 canvasSize);

// The pixels of a target of width x height (origin bottom-left) that a canvas rectangle covers, edges
// rounded to the nearest pixel boundary and cut to the target; empty when it misses the target.
ScissorRect UiClipToPixels(const UiRect& clip, Vector2 canvasSize, int width, int height);

}  // namespace engine
