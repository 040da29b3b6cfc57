#pragma once
// PrefabLoader: builds the object tree a prefab file describes (see docs/prefabs.md) in an asset scene,
// through the component registry. A broken file is refused whole: the partial tree is removed, Load
// returns none and an error names the file (with the line and column of a JSON syntax error) and the place
// in the tree. An unknown field or key is only a warning; the prefab still loads.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class ComponentRegistry;
class GameObject;
class Scene;

// A prefab's text parsed but not yet built: the part of loading that touches no scene, so it may run on
// any thread.
struct ParsedPrefab {
    nlohmann::json document;
    std::string error;  // what BuildParsed logs when the text is refused; empty when it parsed
};

class PrefabLoader {
public:
    PrefabLoader(const ComponentRegistry& registry, Scene& assets) : registry_(registry), assets_(assets) {}

    // The root of the new tree, or none when the text is refused. `file` names the file in messages.
    // The same as BuildParsed(Parse(text, file), file).
    GameObject* Load(std::string_view text, const std::string& file) const;

    static ParsedPrefab Parse(std::string_view text, const std::string& file);
    // Builds the tree of a parsed text; a text Parse refused is logged and gives none.
    GameObject* BuildParsed(const ParsedPrefab& parsed, const std::string& file) const;

    // Objects nested deeper than this are refused, so a hostile file cannot exhaust the stack.
    static constexpr int kMaxDepth = 64;

private:
    const ComponentRegistry& registry_;
    Scene& assets_;
};

// Line and column (both from 1) of the byte at `offset` in `text`; an offset past the end counts as the end.
struct TextPosition {
    int line = 1;
    int column = 1;
};
TextPosition PositionOfByte(std::string_view text, size_t offset);

}  // namespace engine
