/*
 * Fades a column segment out over several frames, then switches it off and gives its entity the
 * original look back. The work runs as a routine on the tower, and `ceList` holds the entities in
 * mid-fade so that Clear can restore them all at once.
 */
#include "game/tower/ColumnFader.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/material/Material.h"
#include "engine/render/material/ShaderCatalogue.h"
#include "game/tower/CylinderEntity.h"
#include "game/tower/PlatformManager.h"

namespace {

constexpr float kFadeSeconds = 1.5f;

engine::Color ColorOf(const engine::Material* m) {
    return m ? m->GetColor("_Color") : engine::Color{};
}

void SetAlpha(engine::Material* m, engine::Color color, float alpha) {
    // A segment may lack either material; the other then fades alone.
    if (!m) return;
    color.a = alpha;
    m->SetColor("_Color", color);
    // The column is drawn opaque; a fading segment's own copy moves to the see-through queue so its alpha
    // shows.
    if (alpha < 1.0f) m->SetRenderQueue(engine::render_queue::transparent);
}

}  // namespace

void ColumnFader::FadeCylinder(PlatformManager& tower, engine::Transform* segmentTransform) {
    // The routine outlives this call, so it holds Refs, tested again on each step, in case the
    // segment goes away meanwhile. `mutable` lets the copies of `t`, `a` and the colours carry
    // over between steps.
    engine::Ref<engine::Transform> segment(segmentTransform);
    engine::Ref<CylinderEntity> entity(segmentTransform->gameObject()->GetComponent<CylinderEntity>());
    PlatformManager* owner = &tower;
    bool started = false;
    float t = 0.0f, a = 1.0f;
    engine::Color cylinderColor, staveColor;
    tower.StartRoutine([=]() mutable {
        std::vector<engine::Ref<CylinderEntity>>& fading = owner->fader.ceList;
        if (!started) {
            started = true;
            if (entity) {
                fading.push_back(entity);
                entity->BeginFade();
                // Read after BeginFade, from the same materials the steps below write to.
                cylinderColor = ColorOf(entity->cylinderFade());
                staveColor = ColorOf(entity->staveFade());
            }
        }
        if (segment && entity && t < kFadeSeconds && a > 0.01f) {
            t += owner->time().deltaTime;
            // Each step takes off a growing share of what is left, so alpha falls ever faster:
            // with 0.1 s frames it goes 1, 0.93, 0.81. At a steady 60 frames a second it passes
            // 0.01 after 27 frames, about 0.45 s, well before the time limit.
            a += (0.0f - a) * std::min(t / kFadeSeconds, 1.0f);
            SetAlpha(entity->cylinderFade(), cylinderColor, a);
            SetAlpha(entity->staveFade(), staveColor, a);
            return engine::Wait::NextFrame();
        }
        // Also reached on the first step when the segment has no entity: it then vanishes without
        // a fade.
        if (segment) segment->gameObject()->SetActive(false);
        if (entity) {
            entity->BeOri();
            // Drops this entity and, in passing, entries whose entity no longer exists.
            std::erase_if(fading, [&](const engine::Ref<CylinderEntity>& e) { return !e || e == entity; });
        }
        return engine::Wait::Done();
    });
}

void ColumnFader::Clear() {
    for (const auto& fading : ceList) {
        if (fading) fading->BeOri();
    }
    ceList.clear();
}
