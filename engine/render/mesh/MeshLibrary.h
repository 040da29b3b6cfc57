#pragma once
// MeshLibrary: builds each procedural mesh once and hands the same mesh to every renderer that names an equal
// descriptor, so all the identical ring pieces of a tower share one mesh on the CPU and one on the GPU.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/MeshDescriptor.h"

namespace engine {

class MeshLibrary {
public:
    // The mesh for the descriptor, built on first request. An invalid descriptor is logged and gives null.
    std::shared_ptr<const Mesh> Get(const MeshDescriptor& descriptor);
    size_t Size() const { return meshes_.size(); }
    void Clear() { meshes_.clear(); }

private:
    std::unordered_map<std::string, std::shared_ptr<const Mesh>> meshes_;
};

}  // namespace engine
