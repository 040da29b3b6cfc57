/*
 * Sizes the pixel buffer to width x height x bytes per pixel, with both sides raised to at least
 * 1.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

// format_ must be set before Resize(), which reads it through BytesPerPixel().
Texture::Texture(int width, int height, TextureFormat format) : width_(0), height_(0), format_(format) {
    Resize(width, height);
}

Texture::Texture(int width, int height, TextureFormat format, std::vector<uint8_t> pixels)
    : width_(std::max(1, width)), height_(std::max(1, height)), format_(format), pixels_(std::move(pixels)) {
    pixels_.resize(
        static_cast<size_t>(width_) * static_cast<size_t>(height_) * static_cast<size_t>(BytesPerPixel()), 0);
}

void Texture::Resize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    pixels_.assign(
        static_cast<size_t>(width_) * static_cast<size_t>(height_) * static_cast<size_t>(BytesPerPixel()), 0);
    // The new version makes a backend upload the texture again at its new size.
    MarkChanged();
}

}  // namespace engine
