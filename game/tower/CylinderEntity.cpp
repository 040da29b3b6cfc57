/*
 * Swaps a column segment's two renderers between the materials they held at Awake and copies owned
 * by the segment, so a fade leaves the shared rest materials unchanged.
 */
#include "game/tower/CylinderEntity.h"

#include "engine/render/material/Material.h"
#include "engine/render/scene/MeshRenderer.h"

void CylinderEntity::Awake() {
    if (cylinderRenderer) restCylinder_ = cylinderRenderer->sharedMaterial();
    if (staveRenderer) restStave_ = staveRenderer->sharedMaterial();
}

void CylinderEntity::RemapReferences(const engine::CloneMap& map) {
    cylinderRenderer = map.Map(cylinderRenderer.get());
    staveRenderer = map.Map(staveRenderer.get());
}

void CylinderEntity::BeOri() {
    if (cylinderRenderer && restCylinder_) cylinderRenderer->SetSharedMaterial(restCylinder_);
    if (staveRenderer && restStave_) staveRenderer->SetSharedMaterial(restStave_);
}

namespace {

void UseFadeCopy(const engine::Ref<engine::MeshRenderer>& renderer,
                 const std::shared_ptr<engine::Material>& rest, std::shared_ptr<engine::Material>& copy) {
    // A renderer that had no material at Awake is left alone, and its fade accessor goes on
    // returning null.
    if (!renderer || !rest) return;
    if (!copy) {
        copy = std::make_shared<engine::Material>(*rest);
        copy->name = rest->name + " (Instance)";
    }
    // A kept copy may still hold the values of its last fade, so both are reset before it is drawn
    // again.
    copy->SetColor("_Color", rest->GetColor("_Color"));
    copy->SetRenderQueue(rest->RenderQueue());
    renderer->SetSharedMaterial(copy);
}

}  // namespace

void CylinderEntity::BeginFade() {
    UseFadeCopy(cylinderRenderer, restCylinder_, fadeCylinder_);
    UseFadeCopy(staveRenderer, restStave_, fadeStave_);
}
