/*
 * Cuts a label's marked-up text into runs of one colour in a forward pass. Text since the last
 * marker is held back as a range and appended, in the colour on top of a stack, when the next
 * valid marker or the end arrives. Stripping runs the same parse and joins the texts, so both
 * agree on what a marker is.
 */
#include "engine/render/text/ColorMarkup.h"

#include "engine/render/Colors.h"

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

std::vector<TextRun> ParseColorMarkup(std::string_view text, const Color& base) {
    std::vector<TextRun> runs;
    std::vector<Color> stack{base};
    size_t plainStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '[') {
            ++i;
            continue;
        }
        size_t close = text.find(']', i + 1);
        if (close == std::string_view::npos) break;
        std::string_view inside = text.substr(i + 1, close - i - 1);
        bool isPop = inside == "-";
        std::optional<Color> color = isPop ? std::nullopt : ParseHexColor(inside);
        if (!isPop && !color) {
            ++i;  // not markup: the bracket is ordinary text
            continue;
        }
        Append(runs, text.substr(plainStart, i - plainStart), stack.back());
        if (isPop) {
            // The base colour is kept at the bottom, so stack.back() stays valid.
            if (stack.size() > 1) stack.pop_back();
        } else {
            // Must come before the push, while the enclosing colour is still on top.
            if (inside.size() == 6) color->a = stack.back().a;
            stack.push_back(*color);
        }
        i = close + 1;
        plainStart = i;
    }
    Append(runs, text.substr(plainStart), stack.back());
    return runs;
}

std::string StripColorMarkup(std::string_view text) {
    std::string out;
    for (const auto& run : ParseColorMarkup(text, colors::white)) out += run.text;
    return out;
}

}  // namespace engine
