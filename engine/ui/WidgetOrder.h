#pragma once
// The widgets of a canvas in drawing order (back to front) with what the hierarchy gives each of them:
// its placement on the canvas, its inherited alpha, its panel depth and its clip area. Drawing walks the
// list forwards; touches walk it backwards to find the topmost widget.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

class UiRoot;
class Widget;

struct WidgetEntry {
    Widget* widget = nullptr;
    Matrix4 toCanvas{1.0f};  // widget space to canvas space
    Color color;             // own colour with the inherited alpha
    int panelDepth = 0;
    int order = 0;  // place in the hierarchy walk, which settles equal depths
    bool clipped = false;
    UiRect clip;
};

std::vector<WidgetEntry> CollectWidgets(const UiRoot& root);
// The same into `out` (emptied first), which keeps its storage from frame to frame.
void CollectWidgets(const UiRoot& root, std::vector<WidgetEntry>& out);

// The point of a widget's plane that shows at a canvas point (looking straight down the canvas z axis);
// false when the widget is seen edge-on or scaled to nothing.
bool CanvasToWidget(const Matrix4& toCanvas, Vector2 canvasPoint, Vector2& widgetPoint);

// The topmost entry whose enabled collider holds the canvas point, or none.
const WidgetEntry* HitTest(const std::vector<WidgetEntry>& entries, Vector2 canvasPoint);

}  // namespace engine
