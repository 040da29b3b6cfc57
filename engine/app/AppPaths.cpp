/*
 * Resolves the program's folder through the /proc/self/exe link, falling back to argv[0], and
 * probes the asset folders derived from it and the working directory.
 */
#include "engine/app/AppPaths.h"

namespace engine {
namespace fs = std::filesystem;

fs::path ExecutableDir(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        if (argv0 == nullptr || *argv0 == '\0') return {};
        exe = fs::absolute(argv0, ec);
        if (ec) return {};
    }
    return exe.parent_path();
}

std::vector<fs::path> AssetDirCandidates(const fs::path& workingDir, const fs::path& executableDir) {
    std::vector<fs::path> out{workingDir / "assets"};
    // The ".." is folded as text, without touching the disk: /x/build gives /x/assets. An empty
    // executableDir leaves only the working directory's candidate.
    if (!executableDir.empty()) out.push_back((executableDir / ".." / "assets").lexically_normal());
    return out;
}

std::optional<fs::path> FindAssetsDir(const fs::path& workingDir, const fs::path& executableDir) {
    for (const fs::path& dir : AssetDirCandidates(workingDir, executableDir)) {
        std::error_code ec;
        if (fs::is_directory(dir, ec)) return dir;
    }
    return std::nullopt;
}

}  // namespace engine
