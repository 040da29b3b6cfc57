#include "game/tower/CylinderEntity.h"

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
