#pragma once
// Sprite: a widget that draws a sprite of its canvas's atlas, by name: stretched over the widget
// (Simple), nine-sliced so its borders keep their size (Sliced), or filled part way for progress bars
// and countdown rings (Filled, with fillAmount 0..1 and a direction). A name the atlas lacks draws
// nothing.
#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/widgets/SpriteGeometry.h"

namespace engine {

struct AtlasSprite;
class Atlas;

enum class SpriteType { Simple, Sliced, Filled };

class Sprite : public Widget {
    ENGINE_COMPONENT(Sprite)

    std::string spriteName;
    SpriteType type = SpriteType::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    float fillAmount = 1.0f;
    bool invert = false;

    // The atlas entry of spriteName in the canvas's atlas, or none.
    const AtlasSprite* FindSprite() const;
    // Sizes the widget to the sprite's pixels at the atlas's pixels per unit. Nothing without the sprite.
    void MakePixelPerfect();

    void AddDraws(UiDrawList& list, const WidgetDraw& at) const override;
};

}  // namespace engine
