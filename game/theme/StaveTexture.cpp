#include "game/theme/StaveTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kWidth = 512;  // around the column
constexpr int kHeight = 2;   // the lines run the whole height: two rows are enough
constexpr float kBandHalfWidth = 0.05f;
constexpr float kLineSpacing = kBandHalfWidth * 0.42f;
constexpr float kLineHalfWidth = 0.0022f;

// Coverage at u: 1 on a line, softened over a texel at its edges, and a faint wash inside the band.
float StaveAlpha(float u) {
    float d = u - 0.5f;
    if (std::abs(d) > kBandHalfWidth) return 0.0f;
    float line = 0.0f;
    for (int i = -2; i <= 2; ++i) {
        float distance = std::abs(d - static_cast<float>(i) * kLineSpacing) - kLineHalfWidth;
        line = std::max(line, std::clamp(1.0f - distance * kWidth, 0.0f, 1.0f));
    }
    return std::max(line * 0.9f, 0.1f);
}

}  // namespace

std::shared_ptr<engine::Texture> MakeStaveTexture() {
    auto texture = std::make_shared<engine::Texture>(kWidth, kHeight, engine::TextureFormat::RGBA8);
    texture->name = "stave";
    auto& pixels = texture->Pixels();
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
            float alpha = StaveAlpha((static_cast<float>(x) + 0.5f) / kWidth);
            pixels[i] = 255;  // white: the material's colour gives the ink
            pixels[i + 1] = 255;
            pixels[i + 2] = 255;
            pixels[i + 3] = static_cast<uint8_t>(alpha * 255.0f + 0.5f);
        }
    }
    texture->MarkChanged();
    return texture;
}
