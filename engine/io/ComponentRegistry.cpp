#include "engine/io/ComponentRegistry.h"

#include "engine/core/Transform.h"

namespace engine {

namespace {
bool ReadNumbers(const nlohmann::json& j, float* out, size_t count, std::string& error) {
    if (!j.is_array() || j.size() != count) {
        error = "expected a list of " + std::to_string(count) + " numbers";
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) {
            error = "expected a list of " + std::to_string(count) + " numbers";
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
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
    if (!j.is_number_integer()) {
        error = "expected a whole number";
        return false;
    }
    out = j.get<int>();
    return true;
}

bool ReadField(const nlohmann::json& j, float& out, std::string& error) {
    if (!j.is_number()) {
        error = "expected a number";
        return false;
    }
    out = j.get<float>();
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

GameObject* ResolveReferencePath(GameObject& root, const nlohmann::json& ref, std::string& error) {
    const auto& path = ref["ref"];
    if (!path.is_string()) {
        error = "a reference path must be a text";
        return nullptr;
    }
    std::string p = path.get<std::string>();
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

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : types_) names.push_back(name);
    return names;
}

}  // namespace engine
