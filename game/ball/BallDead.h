#pragma once
// BallDead: the effect shown where the ball died, one of four looks chosen by the ball model.
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Singletons.h"

namespace engine {
class GameObject;
}

class BallDead : public MSingleton<BallDead> {
    ENGINE_COMPONENT(BallDead)

    enum class DeadEffectType { Pop = 0, Bomb = 1, Skull = 2, Mud = 3 };
    static constexpr float EffectHeight = 0.8f;

    // Scene settings: one effect per type, and the two newer looks that take the Skull and Mud slots.
    std::vector<engine::Ref<engine::GameObject>> deadEffects;
    std::vector<engine::Ref<engine::GameObject>> newEffect;
    DeadEffectType currType = DeadEffectType::Pop;

    void Awake() override;
    void ShowDeadPS();
    void HideDeadPS();
    void ChangeDeadEffectType(DeadEffectType type) { currType = type; }

private:
    engine::GameObject* CurrentEffect() const;
};
