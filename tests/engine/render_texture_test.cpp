// Textures made from pixels the caller already holds (the decoded UI atlas).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

using engine::Texture;
using engine::TextureFormat;

TEST(RenderTexture, TakesThePixelsItIsGivenAndFitsThemToItsSize) {
    const struct {
        int width, height;
        TextureFormat format;
        std::vector<uint8_t> pixels;
        std::vector<uint8_t> expected;
    } cases[] = {
        {1, 2, TextureFormat::RGBA8, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {2, 1, TextureFormat::R8, {9}, {9, 0}},          // short: padded with 0
        {1, 1, TextureFormat::R8, {7, 8, 9}, {7}},       // long: cut
        {0, 0, TextureFormat::RGBA8, {}, {0, 0, 0, 0}},  // at least one pixel, as any texture
    };
    for (const auto& c : cases) {
        Texture texture(c.width, c.height, c.format, c.pixels);
        // The vector's own length decides nothing here: the byte count comes from width, height
        // and format, so 2 x 1 in R8 holds 2 bytes and 1 x 2 in RGBA8 holds 8.
        EXPECT_EQ(texture.Pixels(), c.expected) << c.width << " x " << c.height;
        // The size is read back from the texture, not from the case, so 0 x 0 passes if the
        // texture itself reports 1 x 1 at 4 bytes.
        EXPECT_EQ(texture.Width() * texture.Height() * texture.BytesPerPixel(),
                  static_cast<int>(texture.Pixels().size()));
    }
}

TEST(RenderTexture, TakingPixelsMakesNoCopy) {
    std::vector<uint8_t> pixels(64 * 64 * 4, 5);
    // The address is taken before the move, because a moved-from vector no longer gives it.
    const uint8_t* data = pixels.data();
    Texture texture(64, 64, TextureFormat::RGBA8, std::move(pixels));
    EXPECT_EQ(texture.Pixels().data(), data);
}
