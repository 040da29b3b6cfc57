/*
 * Measures text by running the same layout that draws it into a scratch mesh and keeping only the
 * size, and gives a canvas its font and metrics together.
 */
#include "engine/render/text/FontMetrics.h"

#include "engine/render/text/Font.h"
#include "engine/render/text/TextMesh.h"

namespace engine {

FontMetrics::FontMetrics(std::shared_ptr<Font> font) : font_(std::move(font)) {}

Vector2 FontMetrics::Measure(std::string_view text, float fontSize, float lineSpacing) const {
    // Empty text is answered here because the layout would count it as one line high.
    if (!font_ || text.empty()) return {0.0f, 0.0f};
    TextStyle style;
    style.fontSize = fontSize;
    style.lineSpacing = lineSpacing;
    const TextLayout layout = BuildTextMesh(*font_, text, style, scratch_);
    return layout.size;
}

void SetUiFont(UiRoot& root, std::shared_ptr<Font> font) {
    // Has to come before the move below, which leaves `font` null.
    root.textMetrics = font ? std::make_shared<FontMetrics>(font) : nullptr;
    root.font = std::move(font);
}

}  // namespace engine
