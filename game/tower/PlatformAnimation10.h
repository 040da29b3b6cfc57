#pragma once
// PlatformAnimation10: a ring part that plays a short animation when the ball touches it: its hit state on
// layer 2, blended in over 0.1 s, half as fast again on safe parts as on hazards.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

class PlatformAnimation10 : public engine::Behaviour {
    ENGINE_COMPONENT(PlatformAnimation10)

    PlatformAnimation10() = default;
    PlatformAnimation10(const PlatformAnimation10& other)
        : Behaviour(other),
          mAnima(other.mAnima),
          beHitAnimaName(other.beHitAnimaName),
          deadAnimaName(other.deadAnimaName) {}

    static constexpr int HitLayer = 2;
    static constexpr float SafeHitSpeed = 1.5f;
    static constexpr float FadeSeconds = 0.1f;

    engine::Ref<engine::Animator> mAnima;
    std::string beHitAnimaName;
    std::string deadAnimaName;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void OnTriggerEnter(engine::Collider& other) override;
};
