#pragma once
// MeshLibrary: builds each procedural mesh once and hands the same mesh to every renderer that names an equal
// descriptor, so all the identical ring pieces of a tower share one mesh on the CPU and one on the GPU. A
// program may add shapes of its own, which its prefabs then name like the engine's.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/MeshDescriptor.h"

namespace engine {

// A shape a program adds: the name its prefabs write as "shape", the engine shape whose measures it reads
// with its own default measures, and the function that builds it from a valid descriptor of those measures.
struct AddedMeshShape {
    std::string name;
    MeshDescriptor defaults;
    std::function<Mesh(const MeshDescriptor&)> build;
};

class MeshLibrary {
public:
    // Adds a shape; false (and nothing added) when the name is an engine shape's or one added before, or
    // the shape has no builder.
    bool AddShape(AddedMeshShape shape);
    // Reads a descriptor from prefab JSON like ParseMeshDescriptor, knowing the added shapes too.
    std::optional<MeshDescriptor> Parse(const nlohmann::json& json, std::string* error) const;
    // The mesh for the descriptor, built on first request. An invalid descriptor, or one naming a shape that
    // was not added, is logged and gives null.
    std::shared_ptr<const Mesh> Get(const MeshDescriptor& descriptor);
    size_t Size() const { return meshes_.size(); }
    void Clear() { meshes_.clear(); }

private:
    const AddedMeshShape* FindAdded(const std::string& name) const;

    std::vector<AddedMeshShape> added_;
    std::unordered_map<std::string, std::shared_ptr<const Mesh>> meshes_;
};

}  // namespace engine
