#pragma once
// DrawList: one camera's draws for a frame. Sorted by render queue; inside the opaque queues by shader,
// material and mesh so that equal draws follow each other and share their state changes; inside the
// see-through queues from back to front so blending composes in the right order. Draws equal in all
// of that keep the order they were added in.
//
// Clear keeps the list's storage, so a list filled every frame allocates only while it grows; sorting
// allocates nothing.
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/render/material/Material.h"
#include "engine/render/material/ShaderCatalogue.h"
#include "engine/render/mesh/Mesh.h"

namespace engine {

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const ShaderInfo* shader = nullptr;  // the material's shader, or the fallback
    glm::mat4 model{1.0f};
    int queue = render_queue::geometry;
    float depth = 0.0f;  // distance in front of the camera, for the see-through order
    int order = 0;       // its place among the list's draws as they were added: the last tie-break
};

class DrawList {
public:
    // Adds a draw of the mesh with the material; the queue and the shader come from the material.
    // Draws without a mesh, material or triangles are left out, and so are see-through draws whose
    // material's tint is fully transparent (invisible trigger rings, faded-out pieces): they would change
    // no pixel and still cost a draw call.
    void Add(const Mesh* mesh, const Material* material, const glm::mat4& model, float depth);
    void Sort();
    void Clear() { items_.clear(); }
    const std::vector<DrawItem>& Items() const { return items_; }
    size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }

private:
    std::vector<DrawItem> items_;
};

// True when a draws before b in a sorted list (a total order: equal draws go by `order`).
bool DrawsBefore(const DrawItem& a, const DrawItem& b);

}  // namespace engine
