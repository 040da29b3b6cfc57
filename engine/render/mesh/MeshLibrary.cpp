#include "engine/render/mesh/MeshLibrary.h"

#include "engine/core/Log.h"
#include "engine/render/mesh/MeshBuilders.h"

namespace engine {

std::shared_ptr<const Mesh> MeshLibrary::Get(const MeshDescriptor& descriptor) {
    std::string problem = descriptor.Validate();
    if (!problem.empty()) {
        Log::Error(std::string("MeshLibrary: cannot build ") + MeshShapeName(descriptor.shape) + ": " +
                   problem);
        return nullptr;
    }
    std::string key = descriptor.Key();
    auto it = meshes_.find(key);
    if (it != meshes_.end()) return it->second;
    auto mesh = std::make_shared<Mesh>(BuildMesh(descriptor));
    mesh->name = key;
    meshes_.emplace(std::move(key), mesh);
    return mesh;
}

}  // namespace engine
