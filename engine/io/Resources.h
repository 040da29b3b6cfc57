#pragma once
// Resources: read-only access to the game's asset folder by resource path.
//
// A resource path is a path under the asset root without its file extension ("Data/StageStory",
// "Platforms/TempPlatforms/triggerplatform"). A folder path may end with '/'. Paths that try to leave the
// asset root (absolute paths, ".." components, backslashes, NUL bytes) are refused with a logged error.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    explicit Resources(std::filesystem::path root = "assets");

    const std::filesystem::path& Root() const { return root_; }

    // The text of the first file whose name is the path's last component plus any extension, or none.
    std::optional<std::string> LoadText(std::string_view path) const;
    // The whole text of a file already found (by Find): a load that has looked the file up once does not
    // list its folder again. None when it cannot be read.
    static std::optional<std::string> ReadFileText(const std::filesystem::path& file);
    // The file a resource path names (the extension is found on disk), or none.
    std::optional<std::filesystem::path> Find(std::string_view path) const;
    bool Exists(std::string_view path) const { return Find(path).has_value(); }

    // Names (without extension) of the assets directly in `folder`, in byte order of their file names:
    // the engine's listing order. Sub-folders and hidden files are not listed.
    std::vector<std::string> List(std::string_view folder) const;

    // True when `path` stays inside the asset root. Logs nothing.
    static bool IsSafePath(std::string_view path);

private:
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;

    std::filesystem::path root_;
};

}  // namespace engine
