#pragma once
// The music stave's picture, made at start-up so the game ships no images: five thin dark lines running
// down the column on a faint band that faces the camera, transparent everywhere else.
#include <memory>

#include "engine/render/Texture.h"

// The band is centred on u = 0.5 of a cylinder's side, the side that looks at -z (towards the camera).
std::shared_ptr<engine::Texture> MakeStaveTexture();
