#include "game/theme/DropDecals.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/material/Material.h"
#include "engine/render/scene/MeshRenderer.h"
#include "game/tower/PlatformManager.h"

void DropDecals::OnEnable() {
    if (!mMat) {
        if (auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>()) mMat = renderer->material();
    }
    if (!seeded_) {
        // Seeded by the effect's name (unique in its pool), so a run shows the same turns every time.
        const engine::Transform* effect = transform()->parent();
        uint64_t seed = 1469598103934665603ull;
        for (char c : effect ? effect->gameObject()->name() : gameObject()->name())
            seed = (seed ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        random_.Seed(seed);
        seeded_ = true;
        restRotation_ = transform()->localRotation();
    }
    timer = 0.0f;
    SetAlpha(1.0f);
    // A turn about the world's vertical, whatever way the effect itself is laid, on top of the mark's own
    // pose in its effect (flat already in an effect laid unturned).
    const engine::Transform* parent = transform()->parent();
    const engine::Vector3 up =
        parent ? glm::inverse(parent->rotation()) * engine::Vector3(0, 1, 0) : engine::Vector3(0, 1, 0);
    transform()->SetLocalRotation(engine::AngleAxis(random_.Range(0.0f, 360.0f), up) * restRotation_);
    isStartHide = false;
    CancelInvoke("StartHide");
    Invoke("StartHide", ShowSeconds, &DropDecals::StartHide);
}

void DropDecals::OnDisable() {
    timer = 0.0f;
    SetAlpha(1.0f);
    isStartHide = false;
    CancelInvoke("StartHide");
}

void DropDecals::StartHide() {
    isStartHide = true;
}

void DropDecals::FixedUpdate() {
    if (!isStartHide) return;
    timer += time().fixedDeltaTime;
    SetAlpha(1.0f - timer);
    if (timer > 1.0f) {
        isStartHide = false;
        PlatformManager* tower = PlatformManager::InstanceOrNull();
        engine::Transform* effect = transform()->parent();
        if (tower && effect) tower->DespawnSingleDropEffect(effect);
    }
}

void DropDecals::SetAlpha(float alpha) {
    if (!mMat) return;
    engine::Color color = oriColor;
    color.a = std::max(alpha, 0.0f);
    mMat->SetColor("_Color", color);
}
