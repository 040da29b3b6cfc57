// Bleeding colour into see-through pixels (engine/render/ImageBleed.h): the rings it colours, the
// averages it takes and what it leaves alone. tests/engine/ui_atlas_pack_test.cpp checks it on a sprite
// that went through the browser's palette copy.
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/ImageBleed.h"

namespace {

using engine::Image;

struct Pixel {
    int r, g, b, a;
};

// A row of see-through black pixels with the given visible ones.
Image Row(int width, std::initializer_list<std::pair<int, Pixel>> visible) {
    Image image;
    image.width = width;
    image.height = 1;
    image.rgba.assign(static_cast<size_t>(width) * 4, 0);
    for (const auto& [x, p] : visible) {
        uint8_t* q = &image.rgba[static_cast<size_t>(x) * 4];
        q[0] = static_cast<uint8_t>(p.r), q[1] = static_cast<uint8_t>(p.g), q[2] = static_cast<uint8_t>(p.b);
        q[3] = static_cast<uint8_t>(p.a);
    }
    return image;
}

Pixel At(const Image& image, int x, int y = 0) {
    const uint8_t* q = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {q[0], q[1], q[2], q[3]};
}

#define EXPECT_PIXEL(image, x, r_, g_, b_, a_) \
    do {                                       \
        const Pixel p = At(image, x);          \
        EXPECT_EQ(p.r, r_) << "x " << x;       \
        EXPECT_EQ(p.g, g_) << "x " << x;       \
        EXPECT_EQ(p.b, b_) << "x " << x;       \
        EXPECT_EQ(p.a, a_) << "x " << x;       \
    } while (0)

TEST(ImageBleed, ColoursOneRingPerPassAndLeavesAlphaAndVisiblePixels) {
    const Pixel red{200, 10, 20, 255};
    Image none = Row(7, {{3, red}});
    engine::BleedIntoClear(none, 0);
    for (int x : {0, 1, 2, 4, 5, 6}) EXPECT_PIXEL(none, x, 0, 0, 0, 0);

    Image one = Row(7, {{3, red}});
    engine::BleedIntoClear(one, 1);
    EXPECT_PIXEL(one, 3, 200, 10, 20, 255);
    for (int x : {2, 4}) EXPECT_PIXEL(one, x, 200, 10, 20, 0);
    for (int x : {0, 1, 5, 6}) EXPECT_PIXEL(one, x, 0, 0, 0, 0);

    Image two = Row(7, {{3, red}});
    engine::BleedIntoClear(two, 2);
    for (int x : {1, 2, 4, 5}) EXPECT_PIXEL(two, x, 200, 10, 20, 0);
    for (int x : {0, 6}) EXPECT_PIXEL(two, x, 0, 0, 0, 0);
}

TEST(ImageBleed, AveragesTheColouredNeighboursRounded) {
    // A faint pixel (alpha 1) lends its colour like an opaque one; the pixel between them takes the
    // rounded mean of both.
    Image image = Row(3, {{0, {100, 0, 255, 255}}, {2, {201, 50, 0, 1}}});
    engine::BleedIntoClear(image, 1);
    EXPECT_PIXEL(image, 1, 151, 25, 128, 0);
    EXPECT_PIXEL(image, 2, 201, 50, 0, 1);
}

TEST(ImageBleed, ReachesAcrossRowsButNotCorners) {
    Image image;
    image.width = image.height = 3;
    image.rgba.assign(9 * 4, 0);
    image.rgba[4 * 4] = 90, image.rgba[4 * 4 + 3] = 255;  // the centre
    Image twice = image;
    engine::BleedIntoClear(image, 1);
    for (int k : {1, 3, 5, 7}) EXPECT_EQ(image.rgba[k * 4], 90) << k;  // above, beside, below
    for (int k : {0, 2, 6, 8}) EXPECT_EQ(image.rgba[k * 4], 0) << k;   // corners wait for a second pass
    engine::BleedIntoClear(twice, 2);
    for (int k : {0, 2, 6, 8}) EXPECT_EQ(twice.rgba[k * 4], 90) << k;
}

TEST(ImageBleed, AnImageWithoutVisiblePixelsOrWithoutPixelsStaysAsItIs) {
    Image clear = Row(4, {});
    engine::BleedIntoClear(clear, 3);
    for (int x = 0; x < 4; ++x) EXPECT_PIXEL(clear, x, 0, 0, 0, 0);
    Image empty;
    engine::BleedIntoClear(empty, 2);
    EXPECT_TRUE(empty.rgba.empty());
}

}  // namespace
