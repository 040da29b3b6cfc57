#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

// The material's value of the shader's tint colour, or the shader's default for it.
Color TintOf(const Material& material, const ShaderInfo& shader) {
    if (material.HasColor(shader.tint)) return material.GetColor(shader.tint);
    for (const ColorProperty& property : shader.colors) {
        if (std::string_view(property.name) == shader.tint) return property.defaultValue;
    }
    return colors::white;
}

}  // namespace

void DrawList::Add(const Mesh* mesh, const Material* material, const glm::mat4& model, float depth) {
    if (!mesh || !material || mesh->indices.empty()) return;
    DrawItem item;
    item.mesh = mesh;
    item.material = material;
    const ShaderInfo* shader = FindShader(material->Shader());
    item.shader = shader ? shader : &FallbackShader();
    item.queue = material->RenderQueue();
    if (item.shader->tint && DrawsNothing(*item.shader, item.queue, TintOf(*material, *item.shader))) return;
    item.model = model;
    item.depth = depth;
    item.order = static_cast<int>(items_.size());
    items_.push_back(item);
}

bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.queue > render_queue::lastOpaque) {
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.material->Id() != b.material->Id()) return a.material->Id() < b.material->Id();
        return a.order < b.order;
    }
    if (a.shader != b.shader) return a.shader < b.shader;
    if (a.material->Id() != b.material->Id()) return a.material->Id() < b.material->Id();
    if (a.mesh->Id() != b.mesh->Id()) return a.mesh->Id() < b.mesh->Id();
    return a.order < b.order;
}

// With the places as the last key the order is total, so an unstable sort gives what a stable one would,
// without the stable sort's scratch buffer.
void DrawList::Sort() {
    std::sort(items_.begin(), items_.end(), DrawsBefore);
}

}  // namespace engine
