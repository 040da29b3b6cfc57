/*
 * Spreads colour from visible pixels into fully see-through ones, one ring of pixels per pass.
 * Each pass has two steps: FindRing collects the new colours without touching the image, then
 * BleedIntoClear writes them and marks those pixels as coloured. The marks, not the alpha, decide
 * what the next pass may draw from, so colour travels outward while alpha stays unchanged.
 */
#include "engine/render/ImageBleed.h"

#include <cstddef>
#include <vector>

namespace engine {
namespace {

struct Fresh {
    size_t pixel;
    uint8_t r, g, b;
};

// The pixels that one pass colours: see-through ones with at least one coloured neighbour, with the
// rounded average of those neighbours.
void FindRing(const Image& image, const std::vector<uint8_t>& coloured, std::vector<Fresh>& ring) {
    const int w = image.width, h = image.height;
    ring.clear();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t k = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            if (coloured[k]) continue;
            unsigned n = 0, r = 0, g = 0, b = 0;
            auto take = [&](size_t q) {
                if (!coloured[q]) return;
                r += image.rgba[q * 4];
                g += image.rgba[q * 4 + 1];
                b += image.rgba[q * 4 + 2];
                ++n;
            };
            if (x > 0) take(k - 1);
            if (x + 1 < w) take(k + 1);
            if (y > 0) take(k - static_cast<size_t>(w));
            if (y + 1 < h) take(k + static_cast<size_t>(w));
            if (n == 0) continue;
            // Adding n / 2 before dividing rounds to nearest: two neighbours with red 255 and 0
            // give (255 + 1) / 2 = 128.
            ring.push_back({k, static_cast<uint8_t>((r + n / 2) / n), static_cast<uint8_t>((g + n / 2) / n),
                            static_cast<uint8_t>((b + n / 2) / n)});
        }
    }
}

}  // namespace

void BleedIntoClear(Image& image, int passes) {
    if (passes <= 0 || image.Empty()) return;
    const size_t count = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    if (image.rgba.size() != count * 4) return;
    std::vector<uint8_t> coloured(count);
    // Any alpha above 0 counts as visible, so faint edge pixels keep their colour and pass it on.
    for (size_t k = 0; k < count; ++k) coloured[k] = image.rgba[k * 4 + 3] > 0;
    std::vector<Fresh> ring;
    for (int pass = 0; pass < passes; ++pass) {
        // The whole ring is found before any of it is written; otherwise pixels filled earlier in
        // the scan would feed later ones and colour would run further right and down.
        FindRing(image, coloured, ring);
        // Nothing left to fill, or no visible pixel to start from: further passes would find the
        // same.
        if (ring.empty()) break;
        for (const Fresh& f : ring) {
            image.rgba[f.pixel * 4] = f.r;
            image.rgba[f.pixel * 4 + 1] = f.g;
            image.rgba[f.pixel * 4 + 2] = f.b;
            coloured[f.pixel] = 1;
        }
    }
}

}  // namespace engine
