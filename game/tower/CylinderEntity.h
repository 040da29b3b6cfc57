#pragma once
// CylinderEntity: a fixed-height column segment with its stave. The tower fades both when the ball
// reaches the ring below the segment; BeOri gives them back their rest materials for the next use.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
class Material;
}  // namespace engine

class CylinderEntity : public engine::Behaviour {
    ENGINE_COMPONENT(CylinderEntity)

    CylinderEntity() = default;
    CylinderEntity(const CylinderEntity& other)
        : Behaviour(other),
          cylinderRenderer(other.cylinderRenderer),
          staveRenderer(other.staveRenderer),
          oriCylinderMaterial(other.oriCylinderMaterial),
          oriStaveMaterial(other.oriStaveMaterial) {}

    // Authored in the asset.
    engine::Ref<engine::MeshRenderer> cylinderRenderer;
    engine::Ref<engine::MeshRenderer> staveRenderer;
    // The names of the rest materials; the renderers start with them, and Awake keeps what they hold.
    std::string oriCylinderMaterial;
    std::string oriStaveMaterial;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void BeOri();

    // A fade works on the segment's own copies of its rest materials: BeginFade sets them on the renderers,
    // with the rest values. The copies are made at the first fade and kept, so fading the segment again in
    // a later run copies nothing.
    void BeginFade();
    engine::Material* cylinderFade() const { return fadeCylinder_.get(); }
    engine::Material* staveFade() const { return fadeStave_.get(); }

private:
    std::shared_ptr<engine::Material> restCylinder_, restStave_;
    std::shared_ptr<engine::Material> fadeCylinder_, fadeStave_;
};
