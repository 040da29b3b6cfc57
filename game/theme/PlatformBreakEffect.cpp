/*
 * Shows a break effect where a ring was on the screen, though the effect is drawn by a different
 * camera from the ring. Start reserves pooled instances if the theme breaks its rings; the two
 * public Show methods differ only in the effect's path. Show spawns and places the effect, then
 * FollowAndExpire starts a routine that watches its height, hands it to the ball and returns it to
 * the pool.
 */
#include "game/theme/PlatformBreakEffect.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/scene/Camera.h"
#include "engine/sched/Wait.h"
#include "game/ball/Ball.h"
#include "game/core/ConstantVar.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"
#include "game/pool/SpawnPool.h"
#include "game/theme/EffectPool.h"
#include "game/theme/ThemeManager.h"

void PlatformBreakEffect::Start() {
    const ThemeManager* theme = ThemeManager::InstanceOrNull();
    const engine::Resources* resources = scene().services().resources;
    PoolController* pools = PoolController::InstanceOrNull();
    if (!theme || !theme->IsShowBreakEffect() || !resources || !pools) return;
    const std::pair<const std::string&, int> effects[] = {
        {ConstantVar::ResourcePath_Particle_BreakEffect, BreakEffectsAtStart},
        {ConstantVar::ResourcePath_Particle_SuperBreakEffect, SuperBreakEffectsAtStart},
    };
    for (const auto& [path, count] : effects) {
        if (resources->Exists(path)) pools->Reserve(path, ConstantVar::Pool_Particle, count);
    }
}

void PlatformBreakEffect::ShowBreakEffect(engine::Transform* platTrans) {
    Show(ConstantVar::ResourcePath_Particle_BreakEffect, platTrans);
}

void PlatformBreakEffect::ShowSuperBreakEffect(engine::Transform* platTrans) {
    Show(ConstantVar::ResourcePath_Particle_SuperBreakEffect, platTrans);
}

void PlatformBreakEffect::Show(std::string_view path, engine::Transform* platTrans) {
    if (!platTrans) return;
    engine::Transform* effect = SpawnEffect(scene(), path);
    if (!effect) return;
    effect->SetParent(parent.get(), true);
    const engine::Camera* main = engine::Camera::Main(scene());
    // If either camera is missing, the effect keeps the position it was spawned with but still
    // plays and expires.
    if (main && uiRoot3DCamera) {
        // Dividing by the main camera's pixel size gives fractions of the view, which the other
        // camera can use whatever its own size: x = 270 in a view 1080 wide becomes 0.25. The
        // ring's depth is dropped and `distance` takes its place.
        const engine::Vector3 screen = main->WorldToScreenPoint(platTrans->position());
        const engine::Vector3 viewport{screen.x / static_cast<float>(main->pixelWidth()),
                                       screen.y / static_cast<float>(main->pixelHeight()), distance};
        effect->SetPosition(uiRoot3DCamera->ViewportToWorldPoint(viewport));
    }
    effect->SetEulerAngles({-90.0f, 0.0f, 0.0f});
    FollowAndExpire(effect);
}

void PlatformBreakEffect::FollowAndExpire(engine::Transform* effect) {
    // The routine runs on for seconds after this call, so it holds a Ref and tests it at each
    // step; once the effect is gone the routine ends without touching the pool.
    engine::Ref<engine::Transform> handle(effect);
    bool started = false;
    float highest = 0.0f, timer = LifeSeconds;
    StartRoutine([this, handle, started, highest, timer]() mutable {
        if (!handle) return engine::Wait::Done();
        if (!started) {
            started = true;
            // The limit is taken on the routine's first step, when Show has already placed the
            // effect: one that starts at y = -40 joins the ball once it is above -25.
            highest = handle->position().y + RiseToFollow;
        }
        timer -= time().deltaTime;
        Ball* ball = Ball::InstanceOrNull();
        // The parent test avoids setting the same parent again every frame, and keeping the world
        // pose stops the effect from jumping as it changes parent.
        if (ball && handle->position().y > highest && handle->parent() != ball->transform())
            handle->SetParent(ball->transform(), true);
        if (timer > 0.0f) return engine::Wait::NextFrame();
        if (SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Particle)) pool->Despawn(handle.get(), true);
        return engine::Wait::Done();
    });
}
