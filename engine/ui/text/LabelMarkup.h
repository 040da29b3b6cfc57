#pragma once
// Colour markup in label texts: "[rrggbb]" (or "[rrggbbaa]") starts a colour, "[-]" goes back to the
// colour before it. "[rrggbb]" keeps the alpha of the colour around it. A "[-]" with nothing to close is
// dropped; any other bracketed text (a malformed colour included) is shown as it stands.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct MarkupSpan {
    std::string text;
    Color color;
    friend bool operator==(const MarkupSpan&, const MarkupSpan&) = default;
};

// The text cut into spans of one colour, in order; neighbouring spans of one colour are merged and empty
// ones left out. `base` is the colour outside any markup.
std::vector<MarkupSpan> ParseLabelMarkup(std::string_view text, const Color& base);
// The text as it shows, without its markup.
std::string StripLabelMarkup(std::string_view text);

}  // namespace engine
