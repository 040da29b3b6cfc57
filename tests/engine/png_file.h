#pragma once
// ReadPngFile: reads a PNG the game wrote (a screenshot) back into an engine Image, so tests check the
// file itself and not only the pixels in memory. The decoder is compiled static into each source file
// that includes this, so any number of test files may.
#include <filesystem>
#include <optional>

#include "engine/render/Image.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#pragma GCC diagnostic pop

inline std::optional<engine::Image> ReadPngFile(const std::filesystem::path& path) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels) return std::nullopt;
    engine::Image image;
    image.width = w;
    image.height = h;
    image.rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return image;
}
