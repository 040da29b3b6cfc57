/*
 * Draws a camera-facing square through one cached unit quad. AddDraws rebuilds the quad only when
 * the colour has changed, and puts place, turn and size into the draw's matrix. WorldSize feeds
 * both that matrix and the culling box, so the two agree on size.
 */
#include "engine/render/scene/GlowSprite.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// A copy builds its own square.
GlowSprite::GlowSprite(const GlowSprite& other)
    : Component(other),
      Drawable(other),
      size(other.size),
      color(other.color),
      enabled_(other.enabled_),
      materials_(other.materials_) {}

float GlowSprite::WorldSize() const {
    const Vector3 scale = transform() ? transform()->lossyScale() : Vector3(1.0f);
    // The larger of the x and y scales wins and the sign is dropped, so the square stays square:
    // size 2 under scale (-3, 1, 5) gives 6.
    return size * std::max(std::abs(scale.x), std::abs(scale.y));
}

bool GlowSprite::IsVisible() const {
    return enabled_ && size > 0.0f && materials_.Shared() && gameObject() &&
           gameObject()->activeInHierarchy();
}

Bounds GlowSprite::WorldBounds() const {
    const Vector3 centre = transform()->position();
    const Vector3 half(WorldSize() * 0.5f);
    return {centre - half, centre + half};
}

// A unit square in the x-y plane, wound to face -z: turned by the camera's rotation it faces the camera.
void GlowSprite::BuildQuad() {
    quad_.vertices.clear();
    quad_.indices.clear();
    const glm::vec4 c = ToVec4(color);
    const glm::vec3 normal(0.0f, 0.0f, -1.0f);
    quad_.vertices.push_back({{-0.5f, -0.5f, 0.0f}, normal, {0, 0}, c});
    quad_.vertices.push_back({{-0.5f, 0.5f, 0.0f}, normal, {0, 1}, c});
    quad_.vertices.push_back({{0.5f, 0.5f, 0.0f}, normal, {1, 1}, c});
    quad_.vertices.push_back({{0.5f, -0.5f, 0.0f}, normal, {1, 0}, c});
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) quad_.indices.push_back(k);
    quad_.MarkChanged();
    builtColor_ = color;
    built_ = true;
}

void GlowSprite::AddDraws(DrawList& list, const DrawContext& context) {
    // The colour is baked into the vertices, so a new one needs a rebuild; a new `size` does not.
    if (!built_ || !(builtColor_ == color)) BuildQuad();
    const Vector3 centre = transform()->position();
    // The camera's rotation replaces the object's own, which has no effect on the square.
    glm::mat4 model = glm::translate(glm::mat4(1.0f), centre) * glm::mat4_cast(context.camera.rotation);
    model = glm::scale(model, Vector3(WorldSize()));
    list.Add(&quad_, materials_.Shared().get(), model, DepthInView(context.camera, centre));
}

}  // namespace engine
