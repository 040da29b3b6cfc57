#pragma once
// UiRoot: the canvas. The object that carries it is the top of a UI hierarchy; its local space is canvas
// space (units of the 480 x 800 virtual canvas, (0, 0) in the middle of the screen, y up). It knows the
// screen, the fit rule that lays the canvas over it (CanvasFit), the sprite atlas, the font and the text
// metrics its widgets use, and builds the frame's draw list.
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasFit.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/WidgetOrder.h"
#include "engine/ui/text/TextMetrics.h"

namespace engine {

class Atlas;
class Font;

class UiRoot final : public Component {
    ENGINE_COMPONENT(UiRoot)

    CanvasFitMode fitMode = CanvasFitMode::Height;
    Vector2 referenceSize{CanvasFit::kReferenceWidth, CanvasFit::kReferenceHeight};
    std::shared_ptr<const Atlas> atlas;
    std::shared_ptr<const TextMetrics> textMetrics;  // none: the fixed-advance stand-in
    // The font the renderer prints the labels in; none: labels take room but are not drawn. The UI only
    // holds it for the renderer; SetUiFont (render/text/FontMetrics.h) sets it with metrics that match.
    std::shared_ptr<Font> font;
    // Where the canvas is drawn among the cameras: after every camera of this depth or lower, before those
    // above it (a camera that must draw scene objects over the UI has a greater depth). By default the
    // canvas is drawn after all cameras.
    float cameraDepth = std::numeric_limits<float>::infinity();

    void SetScreenSize(int width, int height);
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    CanvasFit fit() const { return CanvasFit::Compute(screenWidth_, screenHeight_, fitMode, referenceSize); }
    const TextMetrics& metrics() const { return textMetrics ? *textMetrics : fallbackMetrics_; }

    // Canvas space and the world: the root's transform places the canvas in the scene (identity by default).
    Vector3 WorldToCanvas(const Vector3& world) const;
    Vector3 CanvasToWorld(const Vector3& canvas) const;
    // Screen pixels (origin bottom-left, y up) and world positions of UI objects; z passes through.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;

    // Every visible widget's quads and texts, back to front.
    void BuildDrawList(UiDrawList& out) const;

private:
    int screenWidth_ = static_cast<int>(CanvasFit::kReferenceWidth);
    int screenHeight_ = static_cast<int>(CanvasFit::kReferenceHeight);
    FixedAdvanceMetrics fallbackMetrics_;
    mutable std::vector<WidgetEntry> entries_;  // the last draw's walk, kept for its storage
};

}  // namespace engine
