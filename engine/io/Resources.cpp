/*
 * Turns resource paths into files under root_ and reads or lists them. Find and List go through
 * Resolve, which joins a path to the root once IsSafePath has passed it; LoadText runs Find and
 * then ReadFileText. ReadFileText takes a file path as it stands, so it expects one that Find
 * returned. Lookup failures come back as none or an empty list, and only a refused path is logged.
 */
#include "engine/io/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

Resources::Resources(fs::path root) : root_(std::move(root)) {}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty()) return true;
    if (path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    if (path.find(':') != std::string_view::npos) return false;
    size_t start = 0;
    // Each component is compared whole, so "a..b" passes and "a/../b" does not. For "a/" the last
    // pass sees an empty part at start 2, then start becomes 3 and the loop ends.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> Resources::Resolve(std::string_view path) const {
    if (!IsSafePath(path)) {
        Log::Error("Resources: refused path \"" + std::string(path) + "\": it leaves the asset folder");
        return std::nullopt;
    }
    // An absolute right-hand path would replace root_ here instead of extending it, which is why
    // the check comes first.
    return root_ / fs::path(std::string(path));
}

std::optional<fs::path> Resources::Find(std::string_view path) const {
    auto full = Resolve(path);
    if (!full) return std::nullopt;
    std::error_code ec;
    fs::path dir = full->parent_path();
    std::string stem = full->filename().string();
    if (stem.empty()) return std::nullopt;
    // Exact file first (a path given with its extension), then the first file with any extension.
    if (fs::is_regular_file(*full, ec)) return *full;
    std::vector<fs::path> candidates;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        if (it->path().stem().string() == stem) candidates.push_back(it->path());
    }
    if (candidates.empty()) return std::nullopt;
    // Directory order is unspecified; sorting makes a.json win over a.png on every machine.
    std::sort(candidates.begin(), candidates.end());
    return candidates.front();
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    auto file = Find(path);
    if (!file) return std::nullopt;
    return ReadFileText(*file);
}

std::optional<std::string> Resources::ReadFileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file gives an empty string, not none.
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Resources::List(std::string_view folder) const {
    std::vector<std::string> names;
    auto full = Resolve(folder);
    if (!full) return names;
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::directory_iterator it(*full, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string file = it->path().filename().string();
        if (file.empty() || file.front() == '.') continue;
        files.push_back(file);
    }
    std::sort(files.begin(), files.end());  // byte order of the file names
    for (const std::string& file : files) {
        std::string stem = fs::path(file).stem().string();
        if (names.empty() || names.back() != stem) names.push_back(stem);
    }
    return names;
}

}  // namespace engine
