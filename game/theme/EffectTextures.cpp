/*
 * Paints the ring and splash pictures texel by texel from formulas. Each maker passes Paint a
 * function giving the alpha at a point of a square from -1 to 1, and Smooth softens the shapes'
 * edges.
 */
#include "game/theme/EffectTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1, levelling off at both ends so edges show no crease; input
// outside 0 to 1 is clamped.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// A square white texture whose alpha at each texel is `alpha(x, y)`, x and y from -1 to 1.
std::shared_ptr<engine::Texture> Paint(int size, const char* name,
                                       const std::function<float(float, float)>& alpha) {
    auto texture = std::make_shared<engine::Texture>(size, size, engine::TextureFormat::RGBA8);
    texture->name = name;
    auto& pixels = texture->Pixels();
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Sampled at texel centres: with size 128, column 0 gives -0.992 and column 127 gives
            // 0.992, so the picture is symmetric.
            const float fx = (static_cast<float>(x) + 0.5f - half) / half;
            const float fy = (static_cast<float>(y) + 0.5f - half) / half;
            const size_t i =
                (static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4;
            pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
            pixels[i + 3] = static_cast<uint8_t>(std::lround(std::clamp(alpha(fx, fy), 0.0f, 1.0f) * 255.0f));
        }
    }
    texture->MarkChanged();
    return texture;
}

}  // namespace

std::shared_ptr<engine::Texture> MakeRingTexture(int size) {
    return Paint(size, "effect ring", [](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        // Full at radius 0.8 and gone at 0.66 and 0.94, so the ring fades out before the texture's
        // edge.
        return Smooth(1.0f - std::fabs(r - 0.8f) / 0.14f);
    });
}

std::shared_ptr<engine::Texture> MakeSplashTexture(int size) {
    // The droplets sit in a ring outside the rim: their centres and sizes, worked out once rather than
    // at every texel.
    struct Drop {
        float x, y, radius;
    };
    std::array<Drop, 9> drops;
    for (int k = 0; k < 9; ++k) {
        // Steps of 0.698 radians are about 40 degrees, so nine droplets go once round, with the
        // sines making them uneven.
        const float a = static_cast<float>(k) * 0.698f + 0.35f * std::sin(static_cast<float>(k) * 2.1f);
        const float d = 0.72f + 0.12f * std::sin(static_cast<float>(k) * 3.7f);
        drops[static_cast<size_t>(k)] = {d * std::cos(a), d * std::sin(a),
                                         0.05f + 0.025f * std::sin(static_cast<float>(k) * 1.9f + 0.5f)};
    }
    // Capturing by reference works because Paint finishes calling the function before drops goes
    // out of scope.
    return Paint(size, "effect splash", [&drops](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        const float angle = std::atan2(y, x);
        // The rim wobbles with the angle.
        const float rim = 0.55f + 0.06f * std::sin(angle * 7.0f) + 0.04f * std::sin(angle * 13.0f + 1.3f);
        // The second factor thins the middle: 0.55 up to radius 0.2, rising to 1 at 0.55.
        float alpha = Smooth((rim - r) / 0.08f) * (0.55f + 0.45f * Smooth((r - 0.2f) / 0.35f));
        for (const Drop& drop : drops) {
            const float dx = x - drop.x, dy = y - drop.y;
            alpha = std::max(alpha, Smooth((drop.radius - std::sqrt(dx * dx + dy * dy)) / 0.025f));
        }
        return alpha;
    });
}
