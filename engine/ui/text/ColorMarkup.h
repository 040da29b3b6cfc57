#pragma once
// Colour markup in label texts: "[rrggbb]" (or "[rrggbbaa]") starts a colour, "[-]" goes back to the
// colour before it. "[rrggbb]" keeps the current alpha. A "[-]" with nothing to close is dropped; any other
// bracketed text (including malformed colours) is shown as it stands.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextRun {
    std::string text;
    Color color;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The colours open at a point of a text, innermost last. Up to kInline nested colours are kept in place;
// only deeper nesting takes the heap.
class ColorStack {
public:
    explicit ColorStack(const Color& base) { Push(base); }
    void Push(const Color& color);
    // Leaves the base colour in place.
    void Pop();
    const Color& Top() const { return size_ <= kInline ? inline_[size_ - 1] : deeper_.back(); }

private:
    static constexpr size_t kInline = 8;
    Color inline_[kInline];
    std::vector<Color> deeper_;
    size_t size_ = 0;
};

// One tag of colour markup at `at` ("[rrggbb]", "[rrggbbaa]" or "[-]"): false, and nothing changed, when
// the bracket there opens no markup. Otherwise it sets `end` past the tag and changes the stack.
bool ReadMarkupTag(std::string_view text, size_t at, ColorStack& colors, size_t& end);

// Hands each piece of plain text between the tags to `piece(text, color)`, in order, with the colour it
// shows in; empty pieces are left out. Neighbouring pieces may have the same colour. Allocates nothing
// unless colours nest deeper than the stack keeps in place.
template <class Piece>
void ForEachMarkupPiece(std::string_view text, const Color& base, Piece&& piece) {
    ColorStack colors(base);
    size_t plainStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '[') {
            ++i;
            continue;
        }
        const Color before = colors.Top();
        size_t end = 0;
        if (!ReadMarkupTag(text, i, colors, end)) {
            ++i;  // not markup: the bracket is ordinary text
            continue;
        }
        if (i > plainStart) piece(text.substr(plainStart, i - plainStart), before);
        i = end;
        plainStart = i;
    }
    if (plainStart < text.size()) piece(text.substr(plainStart), colors.Top());
}

// The text cut into runs of one colour each, in order; neighbouring runs of equal colour are merged and
// empty runs left out. `base` is the colour outside any markup.
std::vector<TextRun> ParseColorMarkup(std::string_view text, const Color& base);
// The text without its colour markup.
std::string StripColorMarkup(std::string_view text);

}  // namespace engine
