#pragma once
// UiPass: turns a canvas's UI draw list into a UiFrame for a backend. Sprite batches keep their quads and
// get the texture of their atlas's image (read through Resources on first use and kept, so a backend
// uploads it once). Text batches are laid out in the canvas's font (UiTextCache) and placed on the canvas
// by their label's matrix; a shadow is the same glyphs again under the text, moved by the effect distance
// in the effect colour; an outline is drawn by the glyph atlas's distance field. A clipped batch gets the
// scissor rectangle of its clip area. The frame's storage is kept from frame to frame.
#include <map>
#include <memory>
#include <string>

#include "engine/render/ui/UiFrame.h"
#include "engine/render/ui/UiTextCache.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Atlas;
class Font;
class Resources;

class UiPass {
public:
    // The frame for a target of width x height pixels that shows the list's visible canvas. Without a
    // font texts are left out; a batch whose atlas image cannot be read is left out (logged once).
    const UiFrame& Build(const UiDrawList& list, Font* font, const Resources* resources, int width,
                         int height);
    // Ends the frame: forgets text layouts that were not drawn.
    void EndFrame() { texts_.EndFrame(); }

    const UiFrame& Frame() const { return frame_; }
    const UiTextCache& Texts() const { return texts_; }

private:
    const Texture* AtlasTexture(const Atlas& atlas, const Resources* resources);
    void AddSprites(const UiDrawList& list, const UiBatch& batch, UiDraw draw);
    void AddText(const UiTextRun& run, Font& font, UiDraw draw);
    void AddGlyphs(const Mesh& glyphs, const UiTextRun& run, Vector2 offset, const Color* recolour);

    UiFrame frame_;
    UiTextCache texts_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> atlasImages_;  // none: unreadable
};

}  // namespace engine
