#pragma once
// Texture: an image on the CPU (RGBA8 or single-channel R8) with its sampling settings. Backends upload it
// once and again after MarkChanged(), like meshes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GpuResource.h"

namespace engine {

enum class TextureFormat { RGBA8, R8 };

class Texture {
public:
    Texture(int width, int height, TextureFormat format);
    // A texture that takes `pixels` as they are (rows in memory order), without a copy; a buffer of the
    // wrong size is cut or padded with 0 to the size.
    Texture(int width, int height, TextureFormat format, std::vector<uint8_t> pixels);

    std::string name;
    bool linearFilter = true;
    bool repeat = false;  // wrap at the edges instead of clamping

    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureFormat Format() const { return format_; }
    int BytesPerPixel() const { return format_ == TextureFormat::RGBA8 ? 4 : 1; }
    // Rows in memory order: the first row is at texture coordinate v = 0 (the bottom of a picture on a quad).
    std::vector<uint8_t>& Pixels() { return pixels_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    // Resizes, keeping nothing of the old pixels (they become 0).
    void Resize(int width, int height);
    void MarkChanged() { ++version_; }
    uint32_t Version() const { return version_; }

    GpuResource* Gpu() const { return gpu_.get(); }
    void SetGpu(std::unique_ptr<GpuResource> gpu) const { gpu_ = std::move(gpu); }

private:
    int width_;
    int height_;
    TextureFormat format_;
    std::vector<uint8_t> pixels_;
    uint32_t version_ = 1;
    mutable std::unique_ptr<GpuResource> gpu_;
};

}  // namespace engine
