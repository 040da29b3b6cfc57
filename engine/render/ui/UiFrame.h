#pragma once
// UiFrame: one canvas's UI ready for the GPU: every quad's vertices in one stream, and the draws over it
// in drawing order, back to front. Each draw is one batch of the UI draw list: quads of one texture (the
// sprite atlas's image or the font's glyph atlas) under one scissor rectangle. Backends draw it with the
// projection, alpha blending, no depth test and no face culling; the quads are triangles 0-1-2 and 0-2-3
// of their four vertices.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Texture;

// Whole pixels of the target, origin bottom-left (as GL scissor boxes are given).
struct ScissorRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const ScissorRect&, const ScissorRect&) = default;
};

struct UiDraw {
    const Texture* texture = nullptr;
    bool distanceField = false;  // the font's glyph atlas: read as distance to the glyph's edge
    int firstVertex = 0;         // a multiple of 4: draws are whole quads
    int vertexCount = 0;
    bool scissor = false;
    ScissorRect scissorRect;
    // Text only: an outline this wide in distance-field units (0 draws none), laid under the fill.
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 0.0f;
};

struct UiFrame {
    int width = 0;  // target pixels
    int height = 0;
    Matrix4 projection{1.0f};  // canvas units to clip space
    std::vector<UiVertex> vertices;
    std::vector<UiDraw> draws;

    void Clear() {
        vertices.clear();
        draws.clear();
    }
    int QuadCount() const { return static_cast<int>(vertices.size() / 4); }
};

}  // namespace engine
