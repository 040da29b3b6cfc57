#pragma once
// PlatformPartAnimator: a part of a ring piece that plays an authored animation when the ball bounces on
// the ring.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class PlatformPartAnimator final : public engine::Behaviour {
    ENGINE_COMPONENT(PlatformPartAnimator)

    PlatformPartAnimator() = default;
    PlatformPartAnimator(const PlatformPartAnimator& other)
        : Behaviour(other), animationName(other.animationName) {}

    // Authored: the state played on a bounce.
    std::string animationName;
    // The animator on the same object, fetched on first need.
    engine::Ref<engine::Animator> anima;

    void Awake() override;
    void Play();

private:
    engine::Animator* Anima();
};
