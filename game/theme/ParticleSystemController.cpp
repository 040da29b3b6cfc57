/*
 * Plays pooled particle effects: Start has the pools make instances ahead of play, and each Show
 * method spawns one, places it and books its return after a fixed time. The smash and cut effects
 * share ShowAtBall, which sets them at the ball's position without parenting them, while the goal
 * effect becomes a child of the transform it is given.
 */
#include "game/theme/ParticleSystemController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "game/ball/Ball.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/pool/PoolController.h"
#include "game/theme/EffectPool.h"
#include "game/theme/ThemeManager.h"

void ParticleSystemController::Start() {
    const engine::Resources* resources = scene().services().resources;
    PoolController* pools = PoolController::InstanceOrNull();
    if (!pools || !resources) return;
    if (resources->Exists(CutEffectPath)) {
        pools->PreLoad(CutEffectPath, ConstantVar::Pool_Particle, 3);
        pools->Reserve(CutEffectPath, ConstantVar::Pool_Particle, CutEffectsAtStart);
    }
    if (resources->Exists(ConstantVar::ResourcePath_Particle_ShockEffect))
        pools->Reserve(ConstantVar::ResourcePath_Particle_ShockEffect, ConstantVar::Pool_Particle,
                       ShockEffectsAtStart);
    // The theme is asked once, here: ripples are reserved only if a ThemeManager exists and shows
    // platform effects by the time Start runs.
    const ThemeManager* theme = ThemeManager::InstanceOrNull();
    if (theme && theme->IsShowPlatformEffect() &&
        resources->Exists(ConstantVar::ResourcePath_Particle_PlatformEffect))
        pools->Reserve(ConstantVar::ResourcePath_Particle_PlatformEffect, ConstantVar::Pool_Particle,
                       RipplesAtStart);
}

void ParticleSystemController::ShowShockEffect(int count) {
    if (GameController::GetPhoneLevel() != 1) return;
    ThemeManager* theme = ThemeManager::InstanceOrNull();
    // The missing theme is tested first because the next test calls through the pointer. A count
    // of 2 shows nothing; 3 is the first that does.
    if (!theme || !theme->IsShowDropEffect() || count < 3) return;
    ShowAtBall(ConstantVar::ResourcePath_Particle_ShockEffect, ShockSeconds);
}

void ParticleSystemController::ShowCutEffect() {
    if (GameController::GetPhoneLevel() != 1) return;
    ShowAtBall(CutEffectPath, CutSeconds);
}

void ParticleSystemController::ShowAtBall(std::string_view path, float seconds) {
    Ball* ball = Ball::InstanceOrNull();
    engine::Transform* effect = SpawnEffect(scene(), path);
    if (!effect) return;
    // Without a ball the effect still plays, at the position the spawn left it with, and is still
    // returned.
    if (ball) effect->SetPosition(ball->transform()->position());
    effect->SetRotation(engine::Quaternion(1, 0, 0, 0));
    Replay(effect);
    ReturnAfter(*this, effect, seconds);
}

void ParticleSystemController::ShowGoalEffect(engine::Transform* parent) {
    engine::Transform* effect = SpawnEffect(scene(), ConstantVar::ResourcePath_Particle_GoalEffect);
    if (!effect) return;
    // The parent is set without keeping the world pose, and the local position and tilt are then
    // written in full, so nothing depends on where the instance was before.
    effect->SetParent(parent, false);
    effect->SetLocalPosition({0, 0, 0});
    effect->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    ReturnAfter(*this, effect, GoalSeconds);
}
