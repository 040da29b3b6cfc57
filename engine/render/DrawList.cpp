#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Add(const Mesh* mesh, const Material* material, const glm::mat4& model, float depth) {
    if (!mesh || !material || mesh->indices.empty()) return;
    DrawItem item;
    item.mesh = mesh;
    item.material = material;
    const ShaderInfo* shader = FindShader(material->Shader());
    item.shader = shader ? shader : &FallbackShader();
    item.model = model;
    item.queue = material->RenderQueue();
    item.depth = depth;
    items_.push_back(item);
}

bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.queue > render_queue::lastOpaque) {
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.material->Id() < b.material->Id();
    }
    if (a.shader != b.shader) return a.shader < b.shader;
    if (a.material->Id() != b.material->Id()) return a.material->Id() < b.material->Id();
    return a.mesh->Id() < b.mesh->Id();
}

void DrawList::Sort() {
    std::stable_sort(items_.begin(), items_.end(), DrawsBefore);
}

}  // namespace engine
