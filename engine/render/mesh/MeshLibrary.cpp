/*
 * Turns prefab JSON into descriptors and descriptors into shared meshes. AddShape has to run
 * before a prefab naming that shape is parsed; Parse then starts from the shape's stored defaults,
 * which carry its name, and Get uses that name to pick the builder. Meshes are cached by
 * descriptor key, so an equal request gets the same pointer until Clear.
 */
#include "engine/render/mesh/MeshLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/mesh/MeshBuilders.h"

namespace engine {

bool MeshLibrary::AddShape(AddedMeshShape shape) {
    if (shape.name.empty() || !shape.build || MeshShapeFromName(shape.name) || FindAdded(shape.name))
        return false;
    shape.defaults.addedShape = shape.name;
    added_.push_back(std::move(shape));
    return true;
}

// The result points into added_, so it must not be held across an AddShape, which may move the
// elements.
const AddedMeshShape* MeshLibrary::FindAdded(const std::string& name) const {
    for (const AddedMeshShape& shape : added_) {
        if (shape.name == name) return &shape;
    }
    return nullptr;
}

std::optional<MeshDescriptor> MeshLibrary::Parse(const nlohmann::json& json, std::string* error) const {
    if (json.is_object()) {
        auto shape = json.find("shape");
        if (shape != json.end() && shape->is_string()) {
            if (const AddedMeshShape* added = FindAdded(shape->get<std::string>()))
                return ReadMeshMeasures(json, added->defaults, error);
        }
    }
    return ParseMeshDescriptor(json, error);
}

std::shared_ptr<const Mesh> MeshLibrary::Get(const MeshDescriptor& descriptor) {
    std::string problem = descriptor.Validate();
    const AddedMeshShape* added = nullptr;
    if (problem.empty() && !descriptor.addedShape.empty()) {
        added = FindAdded(descriptor.addedShape);
        if (!added) problem = "no such shape was added to the library";
    }
    if (!problem.empty()) {
        Log::Error("MeshLibrary: cannot build " + descriptor.ShapeName() + ": " + problem);
        return nullptr;
    }
    std::string key = descriptor.Key();
    auto it = meshes_.find(key);
    if (it != meshes_.end()) return it->second;
    auto mesh = std::make_shared<Mesh>(added ? added->build(descriptor) : BuildMesh(descriptor));
    // The key replaces the name the builder gave; this copy has to come before emplace moves the
    // key away.
    mesh->name = key;
    meshes_.emplace(std::move(key), mesh);
    return mesh;
}

}  // namespace engine
