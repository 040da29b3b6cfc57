#pragma once
// Image: RGBA8 pixels, top row first (the order PNG files use): frames read back for screenshots, and
// pictures read from PNG files (the UI atlas).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Colors.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4, top row first

    bool Empty() const { return width <= 0 || height <= 0; }
    // The pixel x across, y down from the top, as 0..1 channels.
    Color At(int x, int y) const;
    // The pixel at a screen point: y counts up from the bottom row, as screen points do.
    Color AtScreen(int x, int yFromBottom) const { return At(x, height - 1 - yFromBottom); }
};

// Reads a PNG file as RGBA8; none (and a logged error) when it cannot be read.
std::optional<Image> ReadPng(const std::filesystem::path& path);
// Writes the image as a PNG file; false (and a logged error) when the file cannot be written.
bool WritePng(const Image& image, const std::filesystem::path& path);

}  // namespace engine
