/*
 * Reads colour tags and turns marked-up text into coloured runs or plain text. Parsing and
 * stripping both go through ForEachMarkupPiece, which calls ReadMarkupTag at each opening bracket
 * and tracks the open colours in a ColorStack.
 */
#include "engine/ui/text/ColorMarkup.h"

#include "engine/core/Colors.h"

namespace engine {
namespace {

void Append(std::vector<TextRun>& runs, std::string_view text, const Color& color) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text += text;
    } else {
        runs.push_back({std::string(text), color});
    }
}

}  // namespace

void ColorStack::Push(const Color& color) {
    if (size_ < kInline) {
        inline_[size_] = color;
    } else {
        deeper_.push_back(color);
    }
    // Counts colours in both stores: the ninth makes size_ 9 and is the first in deeper_.
    ++size_;
}

void ColorStack::Pop() {
    // The bottom entry is the base colour, and Top needs at least one entry.
    if (size_ <= 1) return;
    if (size_ > kInline) deeper_.pop_back();
    --size_;
}

bool ReadMarkupTag(std::string_view text, size_t at, ColorStack& colors, size_t& end) {
    const size_t close = text.find(']', at + 1);
    if (close == std::string_view::npos) return false;
    const std::string_view inside = text.substr(at + 1, close - at - 1);
    if (inside == "-") {
        colors.Pop();
    } else {
        std::optional<Color> color = ParseHexColor(inside);
        // Returns before any push, leaving the stack as it was.
        if (!color) return false;
        if (inside.size() == 6) color->a = colors.Top().a;
        colors.Push(*color);
    }
    end = close + 1;
    return true;
}

std::vector<TextRun> ParseColorMarkup(std::string_view text, const Color& base) {
    std::vector<TextRun> runs;
    ForEachMarkupPiece(text, base,
                       [&runs](std::string_view piece, const Color& color) { Append(runs, piece, color); });
    return runs;
}

std::string StripColorMarkup(std::string_view text) {
    std::string out;
    // The base colour has no effect here, as the callback ignores colours.
    ForEachMarkupPiece(text, colors::white, [&out](std::string_view piece, const Color&) { out += piece; });
    return out;
}

}  // namespace engine
