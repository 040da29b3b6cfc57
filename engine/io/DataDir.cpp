/*
 * Works out the player's data folder and makes sure it exists on disk. DefaultDataDir() only
 * gathers the environment values and passes them to the two-argument overload, which makes the
 * choice from its arguments alone; PrepareDataDir then creates the folder.
 */
#include "engine/io/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

fs::path DefaultDataDir(std::string_view xdgDataHome, std::string_view home) {
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/') return fs::path(xdgDataHome) / "ringfall";
    if (!home.empty()) return fs::path(home) / ".local" / "share" / "ringfall";
    return "ringfall-data";
}

fs::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        // pw_dir points into a record that a later getpwuid call may overwrite, so it is used at
        // once, in the return below.
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : nullptr;
    }
    return DefaultDataDir(xdg != nullptr ? xdg : "", home != nullptr ? home : "");
}

std::optional<fs::path> PrepareDataDir(const fs::path& requested) {
    fs::path dir = requested.empty() ? DefaultDataDir() : requested;
    std::error_code ec;
    fs::create_directories(dir, ec);
    // A folder that already exists leaves ec clear, so it passes.
    if (ec || !fs::is_directory(dir, ec)) {
        Log::Error("Data folder " + dir.string() + " cannot be created: " +
                   (ec ? ec.message() : std::string("a file of that name is in the way")));
        return std::nullopt;
    }
    return dir;
}

}  // namespace engine
