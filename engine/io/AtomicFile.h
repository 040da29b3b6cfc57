#pragma once
// AtomicFile: replaces a file's contents so that a reader (or the next launch after a crash or a power cut)
// sees either the old file or the new one whole, never a mix: write a temporary file beside it, fsync it,
// rename it over the old one, fsync the folder (as far as the file system allows).
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes `bytes` to `path` through the temporary file `temporary` (same folder). Returns an error text
// naming the failed step, or "" on success. On failure the old file is untouched and the temporary is
// removed.
std::string WriteFileAtomically(const std::filesystem::path& path, const std::filesystem::path& temporary,
                                std::string_view bytes);

}  // namespace engine
