/*
 * Writes one of three preset colours into the reflection colour of the part's material, and does
 * nothing when the part has no renderer or material.
 */
#include "game/tower/PlatformChangeColor.h"

#include "engine/core/GameObject.h"
#include "engine/render/scene/MeshRenderer.h"

void PlatformChangeColor::SetReflectColor(const engine::Color& color) {
    auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    if (engine::Material* m = renderer->material()) m->SetColor("_ReflectColor", color);
}

void PlatformChangeColor::ChangeColor(int index) {
    // An index outside 0 to 2 leaves the colour unchanged.
    if (index < 0 || index >= static_cast<int>(colors.size())) return;
    SetReflectColor(colors[static_cast<size_t>(index)]);
}

void PlatformChangeColor::ResetColor() {
    SetReflectColor(colors[0]);
    gameObject()->SetActive(false);
}
