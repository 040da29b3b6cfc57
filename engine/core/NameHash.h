#pragma once
// NameHash: the hash for maps keyed by std::string that are searched with a std::string_view or a literal.
// With it (and std::equal_to<>) a lookup hashes the view as it is instead of building a std::string, so
// asking for a name every frame touches no heap:
//   std::unordered_map<std::string, int, NameHash, std::equal_to<>> byName;
//   byName.find(std::string_view("u_model"));
#include <cstddef>
#include <functional>
#include <string_view>

namespace engine {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

}  // namespace engine
