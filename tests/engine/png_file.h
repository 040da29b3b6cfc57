#pragma once
// ReadPngFile: reads a PNG the game wrote (a screenshot) back into an engine Image, so tests check the
// file itself and not only the pixels in memory.
#include <filesystem>
#include <optional>

#include "engine/render/Image.h"

inline std::optional<engine::Image> ReadPngFile(const std::filesystem::path& path) {
    return engine::ReadPng(path);
}
