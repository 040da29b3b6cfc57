#pragma once
// The pictures of the hit and break effects, made at start-up so the game ships no images. All are white
// with the shape in their alpha: the materials and the particles give the colour.
#include <memory>

#include "engine/render/Texture.h"

// A thin soft ring, for ripples and shock waves.
std::shared_ptr<engine::Texture> MakeRingTexture(int size = 128);
// A splash mark: a soft disc with a ragged rim of droplets around it, for the marks bounces leave.
std::shared_ptr<engine::Texture> MakeSplashTexture(int size = 128);
