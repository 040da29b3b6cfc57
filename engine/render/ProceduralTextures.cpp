/*
 * Computes white RGBA8 images whose alpha alone carries the shape, a smoothstep of the distance
 * from the centre or the middle row.
 */
#include "engine/render/ProceduralTextures.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<Texture> MakeSoftDotTexture(int size) {
    // A size of 0 would divide by zero below, and 1 would give a single opaque pixel with no
    // falloff.
    size = std::max(size, 2);
    auto texture = std::make_shared<Texture>(size, size, TextureFormat::RGBA8);
    texture->name = "soft dot";
    auto& pixels = texture->Pixels();
    float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float dx = (static_cast<float>(x) + 0.5f - half) / half;
            float dy = (static_cast<float>(y) + 0.5f - half) / half;
            // The corners lie beyond distance 1, and without the clamp they would show again: t =
            // -0.4 gives an alpha of 0.16 * 3.8 = 0.61.
            float t = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            float alpha = t * t * (3.0f - 2.0f * t);  // smoothstep: no hard rim
            size_t i = (static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4;
            pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
            pixels[i + 3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    // Writing through Pixels() leaves the version as it was, so the change has to be announced
    // here.
    texture->MarkChanged();
    return texture;
}

std::shared_ptr<Texture> MakeSoftBandTexture(int size) {
    size = std::max(size, 2);
    auto texture = std::make_shared<Texture>(4, size, TextureFormat::RGBA8);
    texture->name = "soft band";
    auto& pixels = texture->Pixels();
    float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        // For size 4, rows 0 to 3 give t = 0.25, 0.75, 0.75, 0.25 and so alpha 40, 215, 215, 40.
        float t = std::clamp(1.0f - std::abs(static_cast<float>(y) + 0.5f - half) / half, 0.0f, 1.0f);
        auto alpha = static_cast<uint8_t>(std::lround(t * t * (3.0f - 2.0f * t) * 255.0f));
        for (int x = 0; x < 4; ++x) {
            size_t i = (static_cast<size_t>(y) * 4 + static_cast<size_t>(x)) * 4;
            pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
            pixels[i + 3] = alpha;
        }
    }
    texture->MarkChanged();
    return texture;
}

}  // namespace engine
