#pragma once
// Bleeding colour into see-through pixels: a picture whose see-through pixels carry no colour (a palette
// image keeps one colour for all of them) blends towards that colour, often black, where a filtered
// texture is sampled at the edge of a shape. Giving those pixels the colour of their visible neighbours
// makes the edge blend towards the shape's own colour, as the atlas's drawing tool does before it saves.
#include "engine/render/Image.h"

namespace engine {

// Gives each fully see-through pixel within `passes` steps of a visible one the average colour of its
// coloured neighbours (left, right, up, down), one ring per pass, as the drawing tool does. Alpha and
// visible pixels are left as they are; 0 passes change nothing.
void BleedIntoClear(Image& image, int passes);

}  // namespace engine
