#pragma once
// Textures the engine makes instead of shipping pictures: a soft round dot for particles, sparks and
// light points, and a soft band for trails.
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

// A white square image whose alpha is 1 at the centre and falls smoothly to 0 at the inscribed circle.
std::shared_ptr<Texture> MakeSoftDotTexture(int size = 64);
// A white image whose alpha is 1 along its middle row (v = 0.5) and falls smoothly to 0 at the top and
// bottom edges, the same in every column: across a trail's ribbon (v runs across it) it softens both sides.
std::shared_ptr<Texture> MakeSoftBandTexture(int size = 32);

}  // namespace engine
