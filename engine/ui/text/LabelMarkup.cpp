/*
 * Parses label colour tags into merged one-colour spans, using a stack of open colours whose
 * bottom is the base colour. plainStart marks where the pending plain text began, and that stretch
 * is appended once a valid tag or the end of the text is reached. Stripping does the full parse
 * and joins the span texts.
 */
#include "engine/ui/text/LabelMarkup.h"

#include <optional>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "rrggbb" or "rrggbbaa"; with six digits the alpha of `around` stays.
std::optional<Color> ReadHex(std::string_view hex, const Color& around) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts as the surrounding one and is overwritten only by a fourth pair of digits.
    float channels[4] = {0, 0, 0, around.a};
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The pair "80" gives 8 * 16 + 0 = 128, so about 0.502.
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

void Append(std::vector<MarkupSpan>& spans, std::string_view text, const Color& color) {
    if (text.empty()) return;
    if (!spans.empty() && spans.back().color == color) {
        spans.back().text.append(text);
    } else {
        spans.push_back({std::string(text), color});
    }
}

}  // namespace

std::vector<MarkupSpan> ParseLabelMarkup(std::string_view text, const Color& base) {
    std::vector<MarkupSpan> spans;
    std::vector<Color> stack{base};
    size_t plainStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        const size_t close = text[i] == '[' ? text.find(']', i + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            ++i;
            continue;
        }
        const std::string_view inside = text.substr(i + 1, close - i - 1);
        std::optional<Color> color;
        const bool pop = inside == "-";
        if (!pop) color = ReadHex(inside, stack.back());
        if (!pop && !color) {
            // Advancing by one lets a tag start inside the rejected text: in "[[ff0000]" the first
            // bracket shows and the rest is a tag.
            ++i;  // not markup: the bracket shows as text
            continue;
        }
        // Must precede the stack change, since this text belongs to the colour before the tag.
        Append(spans, text.substr(plainStart, i - plainStart), stack.back());
        if (pop) {
            if (stack.size() > 1) stack.pop_back();
        } else {
            stack.push_back(*color);
        }
        i = close + 1;
        plainStart = i;
    }
    // When the text ends in a tag this stretch is empty and Append drops it.
    Append(spans, text.substr(plainStart), stack.back());
    return spans;
}

std::string StripLabelMarkup(std::string_view text) {
    std::string out;
    for (const auto& span : ParseLabelMarkup(text, Color{})) out += span.text;
    return out;
}

}  // namespace engine
