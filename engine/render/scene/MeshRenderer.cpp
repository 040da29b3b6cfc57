/*
 * Offers a mesh to the draw list at its object's current pose, and holds the depth helper that the
 * drawables share.
 */
#include "engine/render/scene/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

float DepthInView(const CameraView& camera, const glm::vec3& world) {
    // Distance along the view direction, not straight-line distance; negative behind the camera.
    return glm::dot(world - camera.position, camera.Forward());
}

bool MeshRenderer::IsVisible() const {
    return enabled_ && mesh_ && materials_.Shared() && gameObject() && gameObject()->activeInHierarchy();
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh_) {
        glm::vec3 p = transform() ? transform()->position() : glm::vec3(0.0f);
        return {p, p};
    }
    return mesh_->LocalBounds().Transformed(transform()->localToWorldMatrix());
}

void MeshRenderer::AddDraws(DrawList& list, const DrawContext& context) {
    // Uses the box's centre, since a mesh's origin may lie far from its shape.
    list.Add(mesh_.get(), materials_.Shared().get(), transform()->localToWorldMatrix(),
             DepthInView(context.camera, WorldBounds().Center()));
}

}  // namespace engine
