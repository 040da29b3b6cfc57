#pragma once
// DataDir: the folder that holds the player's data (the settings file): the folder given with --data-dir,
// or the per-user default $XDG_DATA_HOME/ringfall, else ~/.local/share/ringfall.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The default folder from the two environment values. XDG_DATA_HOME counts only when it is an absolute
// path (a relative one is to be ignored); without a home either, the folder is "ringfall-data" in the
// current directory.
std::filesystem::path DefaultDataDir(std::string_view xdgDataHome, std::string_view home);
// The same from this process's environment; HOME falls back to the user's entry in the password database.
std::filesystem::path DefaultDataDir();

// The folder to use: `requested` when not empty, else DefaultDataDir(); created with its parents when
// missing. None (and an error naming the folder in the log) when it cannot be created.
std::optional<std::filesystem::path> PrepareDataDir(const std::filesystem::path& requested = {});

}  // namespace engine
