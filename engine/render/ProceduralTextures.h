#pragma once
// Textures the engine makes instead of shipping pictures: a soft round dot for particles, sparks and
// light points.
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

// A white square image whose alpha is 1 at the centre and falls smoothly to 0 at the inscribed circle.
std::shared_ptr<Texture> MakeSoftDotTexture(int size = 64);

}  // namespace engine
