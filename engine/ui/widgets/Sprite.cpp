/*
 * Looks a sprite up by name in an atlas, builds its quads in widget space and hands them to the
 * draw list. AddDraws takes the atlas from the draw context, while FindSprite and MakePixelPerfect
 * reach it through the widget's own root. Either way a missing atlas or name ends the work early.
 */
#include "engine/ui/widgets/Sprite.h"

#include "engine/ui/Atlas.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRoot.h"

namespace engine {
namespace {

void BuildQuads(const Sprite& s, const Atlas& atlas, const AtlasSprite& entry, SpriteQuads& out) {
    const UiRect rect = s.LocalRect();
    switch (s.type) {
        case SpriteType::Simple:
            SimpleQuads(rect, out);
            break;
        case SpriteType::Filled:
            FilledQuads(rect, s.fillDirection, s.fillAmount, s.invert, out);
            break;
        case SpriteType::Sliced: {
            if (!entry.HasBorder()) {
                SimpleQuads(rect, out);
                break;
            }
            const float ppu = atlas.pixelsPerUnit();
            const Vector4 pixels(entry.borderLeft, entry.borderBottom, entry.borderRight, entry.borderTop);
            // The same borders in two measures: a 20-pixel left border on a 100-pixel sprite at 50
            // pixels per unit is 0.4 units on the widget and 0.2 of the sprite.
            const Vector4 parts(pixels.x / entry.width, pixels.y / entry.height, pixels.z / entry.width,
                                pixels.w / entry.height);
            SlicedQuads(rect, pixels / ppu, parts, out);
            break;
        }
    }
}

}  // namespace

const AtlasSprite* Sprite::FindSprite() const {
    const UiRoot* r = root();
    return r && r->atlas ? r->atlas->Find(spriteName) : nullptr;
}

void Sprite::MakePixelPerfect() {
    const UiRoot* r = root();
    const AtlasSprite* entry = FindSprite();
    if (!entry) return;
    // A found entry implies that the root and its atlas exist, so neither needs another check.
    const float ppu = r->atlas->pixelsPerUnit();
    SetSize({static_cast<float>(entry->width) / ppu, static_cast<float>(entry->height) / ppu});
}

void Sprite::AddDraws(UiDrawList& list, const WidgetDraw& at) const {
    const Atlas* atlas = at.root.atlas.get();
    const AtlasSprite* entry = atlas ? atlas->FindToDraw(spriteName) : nullptr;
    if (!entry) return;
    SpriteQuads quads;
    BuildQuads(*this, *atlas, *entry, quads);
    for (const SpriteQuad& q : quads) {
        UiVertex corners[4];
        for (int i = 0; i < 4; ++i) {
            // The w of 1 lets the matrix's translation apply.
            const Vector4 p = at.toCanvas * Vector4(q.position[i], 0.0f, 1.0f);
            corners[i] = {{p.x, p.y}, atlas->Uv(*entry, q.part[i]), at.color};
        }
        list.AddQuad(atlas, corners, at.clip);
    }
}

}  // namespace engine
