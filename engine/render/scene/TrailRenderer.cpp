/*
 * Records where an object has been and turns those points into a ribbon mesh facing the camera.
 * LateUpdate samples the position into a list kept oldest first; AddDraws later rebuilds the mesh
 * from that list for the camera being drawn. The two halves share the time of the last sample,
 * against which the ribbon's ages are measured.
 */
#include "engine/render/scene/TrailRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

// A copy records its own points from scratch.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Behaviour(other),
      Drawable(other),
      time(other.time),
      startWidth(other.startWidth),
      endWidth(other.endWidth),
      startColor(other.startColor),
      endColor(other.endColor),
      minVertexDistance(other.minVertexDistance),
      emitting(other.emitting),
      materials_(other.materials_) {
    // Points, clock and mesh start at their defaults, so the mesh is marked dynamic again here. A
    // new setting must be added to the list above, or copies lose it.
    ribbon_.dynamic = true;
}

void TrailRenderer::DropExpired(float now) {
    auto expired = [&](const Point& p) { return now - p.birth > time; };
    // remove_if keeps the order of the survivors, which BuildRibbon relies on.
    points_.erase(std::remove_if(points_.begin(), points_.end(), expired), points_.end());
}

void TrailRenderer::Sample(const Vector3& position, float now) {
    now_ = now;
    // Expiry runs before the emitting test, so a trail that stopped emitting still fades away.
    DropExpired(now);
    if (!emitting) return;
    // Distance is measured from the last recorded point, so slow movement adds up: at 0.04 a frame
    // and a minimum of 0.1, the third frame records.
    if (points_.empty() || glm::distance(points_.back().position, position) >= minVertexDistance) {
        points_.push_back({position, now});
    }
}

// Room for the points of `time` seconds at up to 120 frames a second, so recording never grows the list.
void TrailRenderer::OnEnable() {
    // The member `time` hides the base's time(), hence the qualified call.
    now_ = this->Behaviour::time().time;
    DropExpired(now_);
    // 0.5 seconds gives room for 60 points; 0.05 is raised to 16 and 10 is capped at 1024.
    const auto room = static_cast<size_t>(std::clamp(time * 120.0f, 16.0f, 1024.0f));
    if (points_.capacity() < room) points_.reserve(room);
}

void TrailRenderer::LateUpdate() {
    Sample(transform()->position(), this->Behaviour::time().time);
}

bool TrailRenderer::IsVisible() const {
    return isActiveAndEnabled() && materials_.Shared() && !points_.empty();
}

Bounds TrailRenderer::WorldBounds() const {
    Vector3 head = transform()->position();
    Bounds b{head, head};
    for (const Point& p : points_) b.Encapsulate(p.position);
    // Vertices lie at most half the wider width from the path, so this padding keeps the edges
    // from being culled.
    float pad = std::max(startWidth, endWidth) * 0.5f;
    b.min -= Vector3(pad);
    b.max += Vector3(pad);
    return b;
}

void TrailRenderer::BuildRibbon(const CameraView& camera) {
    ribbon_.vertices.clear();
    ribbon_.indices.clear();
    ribbon_.dynamic = true;
    // The recorded points oldest first, then the object itself as the head (unless it sits on the last).
    const Vector3 head = transform()->position();
    const bool withHead = points_.empty() || glm::distance(points_.back().position, head) > 1e-5f;
    const size_t count = points_.size() + (withHead ? 1 : 0);
    // The added head is born now, so it has age 0 and the full start width.
    auto pointAt = [&](size_t i) { return i < points_.size() ? points_[i] : Point{head, now_}; };
    // One point has no direction, and the division by count - 1 below needs two. The emptied mesh
    // is still marked changed.
    if (count < 2) {
        ribbon_.MarkChanged();
        return;
    }
    const Vector3 cameraUp = camera.rotation * Vector3(0, 1, 0);
    for (size_t i = 0; i < count; ++i) {
        const Point point = pointAt(i);
        const Vector3& p = point.position;
        const Vector3 along =
            pointAt(std::min(i + 1, count - 1)).position - pointAt(i > 0 ? i - 1 : 0).position;
        Vector3 side = glm::cross(along, camera.position - p);
        // The cross product vanishes when the path runs straight at the camera; normalising it
        // would give NaN, so a sideways vector from the camera stands in.
        side = glm::length(side) > 1e-6f ? glm::normalize(side)
                                         : glm::normalize(glm::cross(cameraUp, camera.Forward()));
        const float age = time > 0.0f ? std::clamp((now_ - point.birth) / time, 0.0f, 1.0f) : 1.0f;
        const float width = startWidth + (endWidth - startWidth) * age;
        const glm::vec4 color = ToVec4(Lerp(startColor, endColor, age));
        const float u = static_cast<float>(i) / static_cast<float>(count - 1);
        const Vector3 normal = glm::normalize(camera.position - p);
        ribbon_.vertices.push_back({p - side * (width * 0.5f), normal, {1.0f - u, 0.0f}, color});
        ribbon_.vertices.push_back({p + side * (width * 0.5f), normal, {1.0f - u, 1.0f}, color});
    }
    // Point i owns vertices 2i and 2i + 1, so the first segment is triangles 0, 1, 3 and 0, 3, 2.
    for (uint32_t i = 0; i + 1 < count; ++i) {
        const uint32_t a = 2 * i, b = a + 1, c = a + 3, d = a + 2;
        for (uint32_t k : {a, b, c, a, c, d}) ribbon_.indices.push_back(k);
    }
    ribbon_.MarkChanged();
}

void TrailRenderer::AddDraws(DrawList& list, const DrawContext& context) {
    BuildRibbon(context.camera);
    // The vertices are already in world space, hence the identity matrix.
    list.Add(&ribbon_, materials_.Shared().get(), glm::mat4(1.0f),
             DepthInView(context.camera, WorldBounds().Center()));
}

}  // namespace engine
