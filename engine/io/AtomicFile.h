#pragma once
// AtomicFile: replaces a file's contents so that a reader (or the next launch after a crash or a power cut)
// sees either the old file or the new one whole, never a mix: write a temporary file beside it, fsync it,
// rename it over the old one, fsync the folder (as far as the file system allows).
//
// The paths are worked out once, when the object is made, so a successful Write allocates nothing: a
// store can save in the middle of play.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // The file at `path`, written through "<path>.tmp" in the same folder.
    explicit AtomicFile(std::filesystem::path path);

    // Replaces the file's contents with `bytes`. Returns an error text naming the failed step, or "" on
    // success. On failure the old file is untouched and the temporary is removed.
    std::string Write(std::string_view bytes) const;

    const std::filesystem::path& Path() const { return path_; }
    const std::filesystem::path& TemporaryPath() const { return temporary_; }

private:
    std::filesystem::path path_;
    std::filesystem::path temporary_;
    std::filesystem::path folder_;  // "." when the path names no folder
};

}  // namespace engine
