/*
 * Maps names to shared materials. Replacing an entry drops only the library's reference, so
 * whoever holds the old material keeps it.
 */
#include "engine/render/material/MaterialLibrary.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Material> MaterialLibrary::Add(std::shared_ptr<Material> material) {
    if (!material) return nullptr;
    // The key is the name at this moment; renaming the material later does not move its entry.
    materials_[material->name] = material;
    return material;
}

std::shared_ptr<Material> MaterialLibrary::Create(const std::string& name, const std::string& shader) {
    return Add(std::make_shared<Material>(shader, name));
}

std::shared_ptr<Material> MaterialLibrary::Find(std::string_view name) const {
    auto it = materials_.find(std::string(name));
    return it == materials_.end() ? nullptr : it->second;
}

std::vector<std::string> MaterialLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(materials_.size());
    for (const auto& entry : materials_) names.push_back(entry.first);
    // The hash map's order is unspecified, so sorting makes the list repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
