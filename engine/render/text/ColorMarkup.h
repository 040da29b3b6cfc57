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

// The text cut into runs of one colour each, in order; neighbouring runs of equal colour are merged and
// empty runs left out. `base` is the colour outside any markup.
std::vector<TextRun> ParseColorMarkup(std::string_view text, const Color& base);
// The text without its colour markup.
std::string StripColorMarkup(std::string_view text);

}  // namespace engine
