#pragma once
// UiDrawList: what the UI shows in one frame, for the renderer to draw with an orthographic view of the
// canvas (x right, y up, in canvas units, the visible area centred on (0, 0)). Batches are in drawing
// order, back to front; draw them with alpha blending, no depth test and no face culling.
//
// A sprite batch is a run of quads from one atlas with one clip area: four vertices per quad, in the
// order bottom-left, bottom-right, top-right, top-left (triangles 0-1-2 and 0-2-3). Vertex colours
// already hold the inherited alpha. A text batch is one label: its text with colour markup, laid out
// by the renderer's font.
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Atlas;

struct UiVertex {
    Vector2 position;  // canvas units
    Vector2 uv;        // u right, v down from the atlas image's top row
    Color color;
};

enum class LabelAlignment { Left, Center, Right };
enum class LabelEffect { None, Shadow, Outline };

struct UiTextRun {
    std::string text;  // with "[rrggbb]...[-]" markup; base colour below
    float fontSize = 32.0f;
    float lineSpacing = 0.0f;
    LabelAlignment alignment = LabelAlignment::Center;
    Color color;
    LabelEffect effect = LabelEffect::None;
    Color effectColor;
    Vector2 effectDistance{1.0f, 1.0f};
    // Label space to canvas space. In label space the text starts at `origin`: the top of its first line,
    // at the left end, the middle or the right end of the lines by the alignment.
    Matrix4 toCanvas{1.0f};
    Vector2 origin{0.0f};
    Vector2 size{0.0f};  // the measured text block
};

struct UiBatch {
    enum class Kind { Sprites, Text };
    Kind kind = Kind::Sprites;
    const Atlas* atlas = nullptr;  // sprite batches
    int firstVertex = 0;
    int vertexCount = 0;
    int text = -1;  // text batches: index into texts
    bool clipped = false;
    UiRect clip;  // canvas units; only where `clipped`
};

// Clear keeps the lists' storage, and a text run keeps its string's: a list rebuilt every frame
// allocates only while it grows to its largest frame (more quads, more labels, a longer text).
class UiDrawList {
public:
    Vector2 canvasSize{480.0f, 800.0f};  // visible canvas units
    Vector2 screenSize{480.0f, 800.0f};  // pixels
    std::vector<UiVertex> vertices;
    std::vector<UiBatch> batches;

    void Clear();
    // A quad joins the last batch when that one has the same atlas and clip.
    void AddQuad(const Atlas* atlas, const UiVertex (&corners)[4], const UiRect* clip);
    // Starts a text batch and gives its run to fill in: every field at its default and the text empty,
    // but holding the storage of the run that had this place in an earlier frame, so assigning the
    // label's text to it allocates only when the text is longer than any before it there. The reference
    // is valid until the next AddText or Clear.
    UiTextRun& AddText(const UiRect* clip);
    // The runs added since the last Clear; a text batch's `text` indexes them.
    std::span<const UiTextRun> Texts() const { return {texts_.data(), textCount_}; }
    int QuadCount() const { return static_cast<int>(vertices.size() / 4); }

private:
    std::vector<UiTextRun> texts_;  // only grows; the first textCount_ are this frame's
    size_t textCount_ = 0;
};

}  // namespace engine
