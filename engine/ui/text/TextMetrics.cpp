/*
 * Estimates text size without a font by stripping the markup, then summing fixed advances per line
 * and keeping the widest.
 */
#include "engine/ui/text/TextMetrics.h"

#include <algorithm>
#include <string>

#include "engine/ui/text/ColorMarkup.h"

namespace engine {

Vector2 FixedAdvanceMetrics::Measure(std::string_view text, float fontSize, float lineSpacing) const {
    const std::string shown = StripColorMarkup(text);
    float widest = 0.0f;
    float line = 0.0f;
    int lines = 1;
    for (unsigned char c : shown) {
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
        } else if (c < 0x80 || c >= 0xC0) {  // the first byte of a character
            line += (c >= 0xE1 ? kWideAdvance : kNarrowAdvance) * fontSize;
        }
    }
    // No newline closes the last line, so it is compared here.
    widest = std::max(widest, line);
    if (shown.empty()) return {0.0f, 0.0f};
    // Lines "ab" and "c" at size 20 with spacing 4 measure 20 x 44.
    return {widest, static_cast<float>(lines) * fontSize + static_cast<float>(lines - 1) * lineSpacing};
}

}  // namespace engine
