/*
 * Reads and writes PNG files through the stb libraries, whose code is compiled into this source
 * file by the IMPLEMENTATION macros. Reading lets stb open and decode the file, then copies the
 * pixels into an Image. Writing goes in two stages, because stb's own file output is switched off:
 * the PNG is encoded into memory through AppendToVector, then saved with a stream.
 */
#include "engine/render/Image.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#pragma GCC diagnostic pop

#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

void AppendToVector(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return colors::clear;
    // Four bytes per pixel, row by row: in an image 10 wide, x = 3, y = 2 is pixel 23, starting at
    // byte 92.
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return Color{rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

std::optional<Image> ReadPng(const std::filesystem::path& path) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb deliver RGBA whatever the file stores, which the size of the copy
    // below relies on.
    stbi_uc* pixels = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        Log::Error("ReadPng: cannot read " + path.string() + " (" + stbi_failure_reason() + ")");
        return std::nullopt;
    }
    Image image;
    image.width = w;
    image.height = h;
    image.rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(pixels);
    return image;
}

bool WritePng(const Image& image, const std::filesystem::path& path) {
    // The encoder reads height rows of width * 4 bytes, so a shorter buffer would be read past its
    // end.
    if (image.Empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        Log::Error("WritePng: no image to write to " + path.string());
        return false;
    }
    std::vector<uint8_t> png;
    if (!stbi_write_png_to_func(AppendToVector, &png, image.width, image.height, 4, image.rgba.data(),
                                image.width * 4)) {
        Log::Error("WritePng: could not encode " + path.string());
        return false;
    }
    // Opened only once encoding has succeeded, since opening truncates: a failed encode leaves an
    // existing file as it was.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!file) {
        Log::Error("WritePng: could not write " + path.string());
        return false;
    }
    return true;
}

}  // namespace engine
