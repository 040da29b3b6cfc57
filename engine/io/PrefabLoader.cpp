/*
 * Turns prefab JSON into a tree of game objects in the asset scene, or refuses the file as a
 * whole. Parse makes a document or an error text; BuildParsed walks the document through
 * BuildObject and BuildChildren, which call each other down the tree. One Build travels along,
 * collecting the references that fields put off and the reason for a refusal. References are
 * resolved only after the last object exists, and any failure destroys what was built.
 */
#include "engine/io/PrefabLoader.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/ComponentRegistry.h"

namespace engine {

using nlohmann::json;

// `offset` counts from 0 and is cut to the text's length. For "{\n  x" and offset 4, the newline
// moves to the next line at column 1 and the two spaces advance it to column 3, where the x
// stands. Columns count bytes, so a character of several UTF-8 bytes advances the column by more
// than one.
TextPosition PositionOfByte(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    TextPosition p;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++p.line;
            p.column = 1;
        } else {
            ++p.column;
        }
    }
    return p;
}

namespace {

// Used only to warn about unknown keys. A key newly read by the functions below must be added here
// too, or it is reported as ignored although it takes effect.
constexpr std::array kObjectKeys = {"name",     "tag",   "layer",      "active",  "position",
                                    "rotation", "scale", "components", "children"};

// A reference waiting for the whole tree, with the place it came from for messages.
struct PendingReference {
    FieldContext::Resolver resolve;
    std::string where;
};

// The state of one Load: where messages point, and what is left to do once the tree exists.
struct Build {
    // The references borrow from the loader and from the caller's file name, so a Build must not
    // outlive the BuildParsed call that makes it.
    const ComponentRegistry& registry;
    Scene& scene;
    const std::string& file;
    std::vector<PendingReference> references;
    std::string error;  // the first reason to refuse the file

    // Returns false so that callers can fail in one statement. Each call overwrites `error`; it
    // holds the first reason because callers stop at the first false.
    bool Fail(const std::string& where, const std::string& why) {
        error = where + ": " + why;
        return false;
    }
    void Warn(const std::string& where, const std::string& what) const {
        Log::Warning("Prefab " + file + ": " + where + ": " + what);
    }
};

std::string ObjectPlace(const std::string& path) {
    return path.empty() ? "the root object" : "object \"" + path + "\"";
}

// A missing key leaves that part of the transform as it was created. The values are local,
// relative to the parent given at creation.
bool ReadPose(Build& b, const json& node, Transform& t, const std::string& where) {
    std::string why;
    Vector3 v;
    if (node.contains("position")) {
        if (!ReadField(node["position"], v, why)) return b.Fail(where, "\"position\": " + why);
        t.SetLocalPosition(v);
    }
    if (node.contains("rotation")) {
        if (!ReadField(node["rotation"], v, why)) return b.Fail(where, "\"rotation\": " + why);
        t.SetLocalEulerAngles(v);
    }
    if (node.contains("scale")) {
        if (!ReadField(node["scale"], v, why)) return b.Fail(where, "\"scale\": " + why);
        t.SetLocalScale(v);
    }
    return true;
}

bool ReadSettings(Build& b, const json& node, GameObject& o, const std::string& where) {
    std::string why;
    if (node.contains("tag")) {
        std::string tag;
        if (!ReadField(node["tag"], tag, why)) return b.Fail(where, "\"tag\": " + why);
        o.SetTag(std::move(tag));
    }
    if (node.contains("layer")) {
        int layer = 0;
        if (!ReadField(node["layer"], layer, why)) return b.Fail(where, "\"layer\": " + why);
        o.SetLayer(layer);
    }
    if (node.contains("active")) {
        bool active = true;
        if (!ReadField(node["active"], active, why)) return b.Fail(where, "\"active\": " + why);
        o.SetActive(active);
    }
    // An unknown key only warns, while a known key with a bad value refuses the whole file.
    for (const auto& [key, value] : node.items()) {
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) == kObjectKeys.end()) {
            b.Warn(where, "unknown key \"" + key + "\" ignored");
        }
    }
    return ReadPose(b, node, *o.transform(), where);
}

bool AddComponent(Build& b, const json& desc, GameObject& o, const std::string& where) {
    if (!desc.is_object()) return b.Fail(where, "a component must be an object");
    if (!desc.contains("type") || !desc["type"].is_string()) {
        return b.Fail(where, "a component needs a \"type\" naming it");
    }
    const std::string typeName = desc["type"].get<std::string>();
    const ComponentType* type = b.registry.Find(typeName);
    // An unknown type refuses the file, unlike an unknown field below, which is skipped with a
    // warning.
    if (!type) return b.Fail(where, "unknown component type \"" + typeName + "\"");
    Component* c = o.AddComponent(type->Create());
    const std::string place = where + ", " + typeName;
    FieldContext context;
    for (const auto& [field, value] : desc.items()) {
        if (field == "type") continue;
        const ComponentType::Setter* setter = type->FindSetter(field);
        if (!setter) {
            b.Warn(place, "unknown field \"" + field + "\" ignored");
            continue;
        }
        std::string why;
        // One context serves all fields of the component and its deferred list keeps growing, so
        // this marks where the current field's entries begin. If the first field deferred two
        // references, the next starts at index 2 and takes only its own, under its own name.
        // Warnings are cleared after each field instead.
        const size_t before = context.deferred().size();
        if (!(*setter)(*c, value, context, why)) return b.Fail(place, "field \"" + field + "\": " + why);
        for (size_t i = before; i < context.deferred().size(); ++i) {
            b.references.push_back({std::move(context.deferred()[i]), place + ", field \"" + field + "\""});
        }
        for (const std::string& warning : context.warnings())
            b.Warn(place + ", field \"" + field + "\"", warning);
        context.warnings().clear();
    }
    return true;
}

bool BuildObject(Build& b, const json& node, Transform* parent, const std::string& path, int depth,
                 GameObject*& out);

// Adds the object's components first, in file order, and then its children. The first failure ends
// the walk.
bool BuildChildren(Build& b, const json& node, GameObject& o, const std::string& path, int depth) {
    const std::string where = ObjectPlace(path);
    if (node.contains("components")) {
        const json& list = node["components"];
        if (!list.is_array()) return b.Fail(where, "\"components\" must be a list");
        for (const json& desc : list) {
            if (!AddComponent(b, desc, o, where)) return false;
        }
    }
    if (node.contains("children")) {
        const json& list = node["children"];
        if (!list.is_array()) return b.Fail(where, "\"children\" must be a list");
        for (size_t i = 0; i < list.size(); ++i) {
            const json& child = list[i];
            // The name serves only for the path in messages. A third child without a name under
            // "Panel" is called "Panel/#2", and BuildObject then refuses it under that place. The
            // root's own name is not part of the path.
            std::string name = child.is_object() && child.contains("name") && child["name"].is_string()
                                   ? child["name"].get<std::string>()
                                   : "#" + std::to_string(i);
            GameObject* made = nullptr;
            if (!BuildObject(b, child, o.transform(), path.empty() ? name : path + "/" + name, depth + 1,
                             made)) {
                return false;
            }
        }
    }
    return true;
}

bool BuildObject(Build& b, const json& node, Transform* parent, const std::string& path, int depth,
                 GameObject*& out) {
    const std::string where = ObjectPlace(path);
    // Bounds the recursion. The root has depth 0 and an object at exactly kMaxDepth is still
    // accepted.
    if (depth > PrefabLoader::kMaxDepth) {
        return b.Fail(where,
                      "objects nest deeper than " + std::to_string(PrefabLoader::kMaxDepth) + " levels");
    }
    if (!node.is_object()) return b.Fail(where, "an object must be a JSON object {...}");
    if (!node.contains("name") || !node["name"].is_string())
        return b.Fail(where, "an object needs a \"name\"");
    // `out` is set before settings, components and children are read, so when one of them fails
    // BuildParsed still gets the root and can destroy the partial tree.
    out = b.scene.CreateGameObject(node["name"].get<std::string>(), parent);
    return ReadSettings(b, node, *out, where) && BuildChildren(b, node, *out, path, depth);
}

// Runs once the whole tree stands, so a field may refer to an object that comes later in the file.
// A reference that cannot be resolved refuses the prefab.
bool ResolveReferences(Build& b, GameObject& root) {
    for (PendingReference& r : b.references) {
        std::string why;
        if (!r.resolve(root, why)) return b.Fail(r.where, why);
    }
    return true;
}

// The reason of a JSON parse error without the library's own prefix and position.
std::string SyntaxReason(const json::parse_error& e) {
    std::string what = e.what();
    const size_t start = what.find("parse error");
    const size_t colon = start == std::string::npos ? std::string::npos : what.find(": ", start);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

// Uses neither the scene nor the registry and logs nothing, so a text can be parsed ahead of
// building. A failure travels in parsed.error until BuildParsed logs it.
ParsedPrefab PrefabLoader::Parse(std::string_view text, const std::string& file) {
    ParsedPrefab parsed;
    try {
        parsed.document = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        // The library counts bytes from 1 and points at the last byte it read.
        const TextPosition at = PositionOfByte(text, e.byte > 0 ? e.byte - 1 : 0);
        // Written as a complete message, because BuildParsed logs it unchanged; build.error, in
        // contrast, gets its prefix there.
        parsed.error = "Prefab refused: " + file + " line " + std::to_string(at.line) + ", column " +
                       std::to_string(at.column) + ": JSON syntax error: " + SyntaxReason(e);
    } catch (const json::exception& e) {
        // A number too large for a double (1e400) is not a syntax error but is just as unreadable.
        parsed.error = "Prefab refused: " + file + ": unreadable JSON: " + e.what();
    }
    return parsed;
}

GameObject* PrefabLoader::Load(std::string_view text, const std::string& file) const {
    return BuildParsed(Parse(text, file), file);
}

GameObject* PrefabLoader::BuildParsed(const ParsedPrefab& parsed, const std::string& file) const {
    if (!parsed.error.empty()) {
        Log::Error(parsed.error);
        return nullptr;
    }
    Build build{registry_, assets_, file, {}, {}};
    GameObject* root = nullptr;
    bool ok = false;
    try {
        // ResolveReferences runs only after BuildObject succeeded, which guarantees that root is
        // set.
        ok = BuildObject(build, parsed.document, nullptr, "", 0, root) && ResolveReferences(build, *root);
    } catch (const json::exception& e) {
        // The checks above should leave nothing for the library to throw; if it does, refuse the file.
        build.error = std::string("unreadable value: ") + e.what();
    }
    if (ok) return root;
    // root is still null when the failure came before the root object was created. Otherwise it is
    // removed, so that no half-built template stays in the asset scene.
    if (root) assets_.DestroyImmediate(root);
    Log::Error("Prefab refused: " + file + ": " + build.error);
    return nullptr;
}

}  // namespace engine
