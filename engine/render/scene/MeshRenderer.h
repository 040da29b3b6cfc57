#pragma once
// MeshRenderer: draws a mesh at its object's transform with a material. The mesh usually comes from the
// MeshLibrary, shared by every renderer of the same shape. material() gives this renderer a copy of its own
// on first use (changes show on this renderer only); sharedMaterial() is the one it draws with.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/material/MaterialSlot.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/scene/Drawable.h"

namespace engine {

class MeshRenderer final : public Component, public Drawable {
    ENGINE_COMPONENT(MeshRenderer)

    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

    // This renderer's own material, copied from the shared one on first use; null without a material.
    Material* material() { return materials_.Instance(); }
    const std::shared_ptr<Material>& sharedMaterial() const { return materials_.Shared(); }
    void SetSharedMaterial(std::shared_ptr<Material> material) { materials_.SetShared(std::move(material)); }
    // Giving a renderer a material makes it draw with that very material (no copy is made).
    void SetMaterial(std::shared_ptr<Material> material) { materials_.SetShared(std::move(material)); }

    // The mesh's box moved into the world; an empty box at the object's position without a mesh.
    Bounds bounds() const { return WorldBounds(); }

    bool IsVisible() const override;
    Bounds WorldBounds() const override;
    void AddDraws(DrawList& list, const DrawContext& context) override;

private:
    bool enabled_ = true;
    std::shared_ptr<const Mesh> mesh_;
    MaterialSlot materials_;
};

}  // namespace engine
