/*
 * Adds the size of each list it is given to the inherited stats_, which go on growing until
 * ResetStats().
 */
#include "engine/render/NullBackend.h"

namespace engine {

void NullBackend::BeginFrame(int width, int height) {
    width_ = width;
    height_ = height;
    ++stats_.frames;
}

void NullBackend::Draw(const RenderView&, const DrawList& list) {
    stats_.drawCalls += static_cast<int>(list.Size());
}

void NullBackend::DrawUi(const UiFrame& frame) {
    stats_.uiDrawCalls += static_cast<int>(frame.draws.size());
}

}  // namespace engine
