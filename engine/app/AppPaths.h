#pragma once
// AppPaths: where the game finds its asset folder when none is given. The game is started from the
// checkout (./assets) or as build/ringfall from anywhere (<folder of the program>/../assets), so both are
// tried, in that order.
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// The folder that holds the running program; empty when it cannot be told.
std::filesystem::path ExecutableDir(const char* argv0);

// The places tried for the asset folder, in order.
std::vector<std::filesystem::path> AssetDirCandidates(const std::filesystem::path& workingDir,
                                                      const std::filesystem::path& executableDir);
// The first candidate that is a folder, or none.
std::optional<std::filesystem::path> FindAssetsDir(const std::filesystem::path& workingDir,
                                                   const std::filesystem::path& executableDir);

}  // namespace engine
