#pragma once
// MaterialLibrary: the scene's named materials ("Piano_White", ...), which prefabs and the theme refer to by
// name. Every renderer that names a material shares the one kept here.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/material/Material.h"

namespace engine {

class MaterialLibrary {
public:
    // Adds (or replaces) the material under its own name and returns it.
    std::shared_ptr<Material> Add(std::shared_ptr<Material> material);
    // Makes a new material of the shader under the name, replacing any earlier one.
    std::shared_ptr<Material> Create(const std::string& name, const std::string& shader);
    // The material of that name, or null.
    std::shared_ptr<Material> Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // Names in byte order.
    std::vector<std::string> Names() const;
    size_t Size() const { return materials_.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<Material>> materials_;
};

}  // namespace engine
