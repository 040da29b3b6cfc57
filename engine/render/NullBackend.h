#pragma once
// NullBackend: takes draw lists and draws nothing; it counts frames and draws like a real backend would, so
// headless runs can still tell what would have been drawn. Its read-back is an empty image.
#include "engine/render/RenderBackend.h"

namespace engine {

class NullBackend : public RenderBackend {
public:
    void BeginFrame(int width, int height) override;
    void Draw(const RenderView& view, const DrawList& list) override;
    void DrawUi(const UiFrame& frame) override;
    void EndFrame() override {}
    Image ReadPixels() override { return {}; }

    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
