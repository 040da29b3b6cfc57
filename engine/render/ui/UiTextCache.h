#pragma once
// UiTextCache: the glyph quads of the labels the UI shows, laid out once and kept while they stay on
// screen, so a frame whose texts have not changed lays out nothing and allocates nothing. A layout not
// asked for during a frame is dropped at its end. The run's alpha is not part of a layout (its vertices
// are opaque; the pass multiplies the alpha in), so a label that fades is laid out once.
//
// A dropped layout's slot keeps its text's and mesh's storage for the next new text, so once the cache
// has held as many texts as a screen shows, a text that changes (a score going up) costs no allocation
// unless it is longer than any before it in that slot.
#include <cstddef>
#include <deque>
#include <string>

#include "engine/render/mesh/Mesh.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Font;

class UiTextCache {
public:
    // The run's text in `font` as quads in label units (four vertices each, in the UI's corner order),
    // with the origin on the top of its first line at the end the alignment names; vertex colours hold the
    // run's colour (opaque) and its markup. The mesh stays as it is until the frame ends.
    const Mesh& Layout(Font& font, const UiTextRun& run);
    // Ends a frame: forgets the layouts it did not ask for.
    void EndFrame();
    // The layouts kept.
    size_t Size() const;
    int LayoutsBuilt() const { return built_; }

private:
    struct Entry {
        size_t key = 0;
        bool live = false;  // holds a layout; a slot that is not live is free for the next new text
        const Font* font = nullptr;
        std::string text;
        float fontSize = 0.0f;
        float lineSpacing = 0.0f;
        LabelAlignment alignment = LabelAlignment::Center;
        Color color;  // its alpha is not used
        Mesh mesh;
        bool used = false;
        bool Matches(const Font& f, const UiTextRun& run) const;
    };

    // Searched by key, which is cheap for the few dozen texts a screen shows. A deque, so a mesh handed
    // out stays where it is while later texts take new slots.
    std::deque<Entry> entries_;
    int built_ = 0;
};

}  // namespace engine
