#pragma once
// GlowSprite: a soft light drawn at its object as a square that always faces the camera, `size` world
// units across (times the object's scale). Meant for an additive material with a round, soft texture
// (MakeSoftDotTexture): a point of light on a ball, a spark, a halo. `color` tints it through the vertex
// colour; the material's own tint ("_TintColor") and render queue apply on top. Drawing it allocates
// nothing: the square is built once and turned to the camera by its draw's matrix.
#include "engine/core/Colors.h"
#include "engine/core/Component.h"
#include "engine/render/material/MaterialSlot.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/scene/Drawable.h"

namespace engine {

class GlowSprite : public Component, public Drawable {
    ENGINE_COMPONENT(GlowSprite)

    GlowSprite() = default;
    GlowSprite(const GlowSprite& other);

    float size = 1.0f;
    Color color = colors::white;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    Material* material() { return materials_.Instance(); }
    const std::shared_ptr<Material>& sharedMaterial() const { return materials_.Shared(); }
    void SetSharedMaterial(std::shared_ptr<Material> material) { materials_.SetShared(std::move(material)); }
    void SetMaterial(std::shared_ptr<Material> material) { materials_.SetShared(std::move(material)); }

    // The world size across, with the object's scale.
    float WorldSize() const;

    bool IsVisible() const override;
    Bounds WorldBounds() const override;
    void AddDraws(DrawList& list, const DrawContext& context) override;
    const Mesh& quad() const { return quad_; }

private:
    void BuildQuad();

    bool enabled_ = true;
    MaterialSlot materials_;
    Mesh quad_;
    Color builtColor_{0, 0, 0, 0};
    bool built_ = false;
};

}  // namespace engine
