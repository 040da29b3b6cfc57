#pragma once
// FontMetrics: text metrics from the real UI font, so labels size themselves exactly as the renderer
// will print them (it lays the text out the same way). Markup takes no room.
#include <memory>

#include "engine/render/mesh/Mesh.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/text/TextMetrics.h"

namespace engine {

class Font;

class FontMetrics final : public TextMetrics {
public:
    explicit FontMetrics(std::shared_ptr<Font> font);
    Vector2 Measure(std::string_view text, float fontSize, float lineSpacing) const override;

private:
    std::shared_ptr<Font> font_;
    mutable Mesh scratch_;  // the layout is built into it and thrown away
};

// Gives the canvas `font` to print its labels in and metrics from the same font, so labels are as large
// as they print (none: labels take room but are not drawn).
void SetUiFont(UiRoot& root, std::shared_ptr<Font> font);

}  // namespace engine
