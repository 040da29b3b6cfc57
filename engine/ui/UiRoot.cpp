/*
 * Converts points between world, canvas and screen space and builds a frame's draw list. Screen
 * conversions go through canvas space with the fit computed from the current screen size, so after
 * a resize SetScreenSize must come before them.
 */
#include "engine/ui/UiRoot.h"

#include "engine/core/Transform.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetOrder.h"

namespace engine {

void UiRoot::SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

Vector3 UiRoot::WorldToCanvas(const Vector3& world) const {
    return transform() ? transform()->InverseTransformPoint(world) : world;
}

Vector3 UiRoot::CanvasToWorld(const Vector3& canvas) const {
    return transform() ? transform()->TransformPoint(canvas) : canvas;
}

Vector3 UiRoot::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 c = WorldToCanvas(world);
    return {fit().CanvasToScreen({c.x, c.y}), c.z};
}

Vector3 UiRoot::ScreenToWorldPoint(const Vector3& screen) const {
    return CanvasToWorld({fit().ScreenToCanvas({screen.x, screen.y}), screen.z});
}

void UiRoot::BuildDrawList(UiDrawList& out) const {
    out.Clear();
    const CanvasFit f = fit();
    out.canvasSize = f.VisibleSize();
    out.screenSize = f.screen;
    CollectWidgets(*this, entries_);
    for (const WidgetEntry& e : entries_) {
        // Inherited alpha is already multiplied in, so a fully faded group adds no draws.
        if (e.color.a <= 0.0f) continue;
        // The matrix and clip refer into entries_, which the next build overwrites.
        e.widget->AddDraws(out, WidgetDraw{*this, e.toCanvas, e.color, e.clipped ? &e.clip : nullptr});
    }
}

}  // namespace engine
