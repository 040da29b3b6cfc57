#pragma once
// TextMetrics: how large a label's text prints, so labels can size themselves and be laid out. The
// renderer fills this in from the real font; without one (headless runs, tests) FixedAdvanceMetrics
// stands in with a fixed advance per character.
//
// Sizes are in canvas units for a font of `fontSize` units per line. Texts come with their colour markup,
// which takes no room.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Width of the widest line and height of all lines ('\n' breaks a line).
    virtual Vector2 Measure(std::string_view text, float fontSize, float lineSpacing) const = 0;
};

// Every character advances half the font size, except wide ones (CJK and other characters from U+1000
// up, which take three or four bytes in UTF-8) which advance the full size; a line is fontSize tall.
class FixedAdvanceMetrics final : public TextMetrics {
public:
    static constexpr float kNarrowAdvance = 0.5f;
    static constexpr float kWideAdvance = 1.0f;

    Vector2 Measure(std::string_view text, float fontSize, float lineSpacing) const override;
};

}  // namespace engine
