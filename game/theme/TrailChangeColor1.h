#pragma once
// TrailChangeColor1: a pair of trails, a normal one (`mTR`) and a red one (`redTR`), that swap when the
// ball falls through more than two rings in a row and back at the next contact or run start. A trail is
// cleared before it is enabled again, so it starts fresh at the ball instead of drawing a line from where
// it was switched off. Both trails draw right after the scene's solid pieces (queue 2450: a trail writes
// no depth, so drawn before the column behind the ball it would be painted over), an emoji face on top
// (3000).
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/tower/PlatformManager.h"

namespace engine {
class Material;
class TrailRenderer;
}  // namespace engine

class TrailChangeColor1 : public engine::Behaviour {
    ENGINE_COMPONENT(TrailChangeColor1)

    static constexpr int TrailQueue = 2450;
    static constexpr int EmojiQueue = 3000;

    engine::Ref<engine::TrailRenderer> mTR;
    engine::Ref<engine::TrailRenderer> redTR;    // optional
    std::shared_ptr<engine::Material> emojiMat;  // optional
    int triggerPlatformCount = PlatformManager::GetTriggerPlatformCount();

    void Awake() override;
    void OnDestroy() override;

    void BallHitCollider();
    void PassPlatform(int n);
    // Drops the normal trail's points, so it starts fresh at the ball (run start, continue).
    void ClearNormalTrail();
    bool IsRed() const { return state_ == 1; }

private:
    void Trace(int state);
    int state_ = -1;  // last traced: 0 normal, 1 red
};
