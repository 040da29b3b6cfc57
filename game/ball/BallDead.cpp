/*
 * Keeps one death effect per look and shows the current one at the ball's position.
 */
#include "game/ball/BallDead.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ball/Ball.h"

void BallDead::Awake() {
    MSingleton::Awake();
    // Runs before the slots are replaced, because an effect that loses its slot below could no
    // longer be reached to hide it.
    for (const auto& effect : deadEffects) {
        if (effect) effect->SetActive(false);
    }
    const size_t skull = static_cast<size_t>(DeadEffectType::Skull);
    // Entry 0 goes to slot 2 and entry 1 to slot 3, growing the list if needed. An empty entry
    // also replaces its slot, leaving that look without an effect.
    for (size_t i = 0; i < newEffect.size() && i < 2; ++i) {
        if (deadEffects.size() <= skull + i) deadEffects.resize(skull + i + 1);
        deadEffects[skull + i] = newEffect[i];
        // The newer looks are death effects too: none shows before a death.
        if (newEffect[i]) newEffect[i]->SetActive(false);
    }
}

// An effect slot the scene left empty shows nothing.
engine::GameObject* BallDead::CurrentEffect() const {
    const size_t slot = static_cast<size_t>(currType);
    return slot < deadEffects.size() ? deadEffects[slot].get() : nullptr;
}

void BallDead::ShowDeadPS() {
    if (Ball* ball = Ball::InstanceOrNull()) transform()->SetPosition(ball->transform()->position());
    engine::GameObject* effect = CurrentEffect();
    if (!effect) return;
    // A ball that died at height 10 gets its effect at 10.8.
    effect->transform()->SetPosition(transform()->position() + engine::Vector3(0.0f, EffectHeight, 0.0f));
    effect->SetActive(true);
}

// Acts on the current look, so call it before ChangeDeadEffectType picks another.
void BallDead::HideDeadPS() {
    if (engine::GameObject* effect = CurrentEffect()) effect->SetActive(false);
}
