/*
 * Starts a ring part in its idle state and, on each Play, goes through idle into the authored
 * state; without an animator both do nothing.
 */
#include "game/tower/PlatformPartAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

engine::Animator* PlatformPartAnimator::Anima() {
    if (!anima) anima = gameObject()->GetComponent<engine::Animator>();
    return anima.get();
}

void PlatformPartAnimator::Awake() {
    if (engine::Animator* a = Anima()) a->Play("idle");
}

void PlatformPartAnimator::Play() {
    engine::Animator* a = Anima();
    if (!a) return;
    a->Play("idle");
    a->Play(animationName);
}
