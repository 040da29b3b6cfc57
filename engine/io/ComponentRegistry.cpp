/*
 * Turns JSON values into typed component fields and keeps the table of component types by name.
 * Each ReadField overload here checks the value first and assigns its output only on success, so a
 * refused value leaves the field as it was, with the reason in `error`. References take two steps:
 * CheckReference vets the form while the field is read, and ResolveReferencePath looks the object
 * up later, from the deferred resolver.
 */
#include "engine/io/ComponentRegistry.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Transform.h"

namespace engine {

namespace {
// A number that fits a float. Larger ones would be undefined to convert, so they are refused.
bool ReadFloat(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    // Comparing with <= and negating also refuses NaN, for which the comparison is false. A value
    // such as 1e39 is finite as a double but beyond a float, so it fails too.
    if (!(std::abs(v) <= std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(v);
    return true;
}

// Stops at the first bad item, when `out` may already be partly filled; callers therefore pass a
// local array and copy it to the field after success.
bool ReadNumbers(const nlohmann::json& j, float* out, size_t count, std::string& error) {
    bool ok = j.is_array() && j.size() == count;
    for (size_t i = 0; ok && i < count; ++i) ok = ReadFloat(j[i], out[i]);
    if (!ok) error = "expected a list of " + std::to_string(count) + " numbers";
    return ok;
}
}  // namespace

bool ReadField(const nlohmann::json& j, bool& out, std::string& error) {
    if (!j.is_boolean()) {
        error = "expected true or false";
        return false;
    }
    out = j.get<bool>();
    return true;
}

bool ReadField(const nlohmann::json& j, int& out, std::string& error) {
    // The test is on how the number is stored, not its value: 3 passes, but 3.0 is held as
    // floating point and is refused.
    if (!j.is_number_integer()) {
        error = "expected a whole number";
        return false;
    }
    // Read wide, so that a number too large for an int is refused instead of wrapping around.
    const bool fits = j.is_number_unsigned()
                          ? j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                          : j.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                j.get<int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        error = "the number is too large";
        return false;
    }
    // The range check above makes this narrowing exact: 2147483647 gets here, 2147483648 does not.
    out = static_cast<int>(j.get<int64_t>());
    return true;
}

bool ReadField(const nlohmann::json& j, float& out, std::string& error) {
    if (!ReadFloat(j, out)) {
        error = j.is_number() ? "the number is too large" : "expected a number";
        return false;
    }
    return true;
}

bool ReadField(const nlohmann::json& j, std::string& out, std::string& error) {
    if (!j.is_string()) {
        error = "expected a text";
        return false;
    }
    out = j.get<std::string>();
    return true;
}

bool ReadField(const nlohmann::json& j, Vector3& out, std::string& error) {
    float v[3];
    if (!ReadNumbers(j, v, 3, error)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool ReadField(const nlohmann::json& j, Vector2& out, std::string& error) {
    float v[2];
    if (!ReadNumbers(j, v, 2, error)) return false;
    out = {v[0], v[1]};
    return true;
}

bool ReadField(const nlohmann::json& j, Color& out, std::string& error) {
    // Alpha starts at 1, so a list of three such as [0.5, 0, 0] gives {0.5, 0, 0, 1}.
    float v[4] = {1, 1, 1, 1};
    if (j.is_array() && j.size() == 3) {
        if (!ReadNumbers(j, v, 3, error)) return false;
    } else if (!ReadNumbers(j, v, 4, error)) {
        error = "expected a colour [r, g, b, a]";
        return false;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool CheckReference(const nlohmann::json& ref, std::string& error) {
    // The key must be known to exist before ref["ref"] is read, because operator[] on a const JSON
    // object does not allow a missing key.
    if (!ref.is_object() || !ref.contains("ref")) {
        error = "expected a reference {\"ref\": path}";
        return false;
    }
    if (!ref["ref"].is_string()) {
        error = "a reference path must be a text";
        return false;
    }
    if (ref.contains("component") && !ref["component"].is_string()) {
        error = "a reference's component must be a type name";
        return false;
    }
    return true;
}

GameObject* ResolveReferencePath(GameObject& root, const nlohmann::json& ref, std::string& error) {
    if (!CheckReference(ref, error)) return nullptr;
    std::string p = ref["ref"].get<std::string>();
    // An empty path names the root itself, so Find is not asked.
    if (p.empty()) return &root;
    Transform* t = root.transform()->Find(p);
    if (!t) {
        error = "no object \"" + p + "\" in the prefab";
        return nullptr;
    }
    return t->gameObject();
}

const ComponentType::Setter* ComponentType::FindSetter(std::string_view field) const {
    auto it = setters_.find(field);
    return it == setters_.end() ? nullptr : &it->second;
}

// The map owns each type through a pointer, so the returned reference stays valid while further
// types are registered. Registering the same name again destroys the earlier entry, and references
// to it with it.
ComponentType& ComponentRegistry::Register(std::string name, ComponentType::Factory factory) {
    auto type = std::make_unique<ComponentType>(name, std::move(factory));
    ComponentType& ref = *type;
    types_[std::move(name)] = std::move(type);
    return ref;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

// The names come out sorted, since they follow the map's key order rather than the order of
// registration.
std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : types_) names.push_back(name);
    return names;
}

}  // namespace engine
