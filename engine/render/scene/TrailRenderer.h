#pragma once
// TrailRenderer: a ribbon that follows its object. Every frame the object's position is recorded once it
// has moved minVertexDistance from the last point; points older than `time` seconds of game time fall
// away. The ribbon turns to face the camera, narrows from startWidth at the object to endWidth at the
// tail and fades from startColor to endColor along its length; the material tints it on top (the
// "Additive" and "AlphaBlended" shaders through "_TintColor") and its render queue places it among the
// scene's draws.
//
// Disabling it keeps its points (Clear() drops them, and the next frame starts fresh at the object), so a
// trail enabled again somewhere else within `time` seconds would streak from where it was unless it is
// cleared first; points that have aged out while it was off are gone when it is enabled again. Once its
// point list has grown to what `time` holds, recording and drawing allocate nothing.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Colors.h"
#include "engine/render/material/MaterialSlot.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/scene/Drawable.h"

namespace engine {

class TrailRenderer : public Behaviour, public Drawable {
    ENGINE_COMPONENT(TrailRenderer)

    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& other);

    float time = 0.5f;
    float startWidth = 0.5f;
    float endWidth = 0.0f;
    Color startColor = colors::white;
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.1f;
    bool emitting = true;

    Material* material() { return materials_.Instance(); }
    const std::shared_ptr<Material>& sharedMaterial() const { return materials_.Shared(); }
    void SetSharedMaterial(std::shared_ptr<Material> material) { materials_.SetShared(std::move(material)); }
    void SetMaterial(std::shared_ptr<Material> material) { materials_.SetShared(std::move(material)); }

    // Drops every recorded point.
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Records the position (if it moved far enough) and drops points older than `time` at game time `now`.
    void Sample(const Vector3& position, float now);

    void OnEnable() override;
    void LateUpdate() override;

    bool IsVisible() const override;
    Bounds WorldBounds() const override;
    void AddDraws(DrawList& list, const DrawContext& context) override;
    // The ribbon as last built for a camera.
    const Mesh& ribbon() const { return ribbon_; }

private:
    struct Point {
        Vector3 position;
        float birth;
    };
    void DropExpired(float now);
    void BuildRibbon(const CameraView& camera);

    std::vector<Point> points_;
    float now_ = 0.0f;
    MaterialSlot materials_;
    Mesh ribbon_;
};

}  // namespace engine
