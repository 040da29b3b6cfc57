#pragma once
// BallScale: the ball's squash on every bounce, smash and contact with the goal ring. Its node's animator
// plays the squash clip (`scaleAnimaClip`) at `animaSpeed`; a model may bring its own animation instead
// (`ballAnimation`, whose "Take 001" plays at speed 2, or `ballAnimator`, whose first state plays).
// Nothing squashes unless the current model asks for it (`isPlay`, set by BallEntity::Init); turning it off
// stops a running squash and puts the scale back to 1.
#include <string>

#include "engine/core/Ref.h"
#include "game/core/Singletons.h"

namespace engine {
class Animator;
}

class BallScale : public MSingleton<BallScale> {
    ENGINE_COMPONENT(BallScale)

    static constexpr const char* ModelClip = "Take 001";
    static constexpr float ModelClipSpeed = 2.0f;

    engine::Ref<engine::Animator> anima;  // the node's own animator, taken at creation
    bool isPlay = false;
    float animaSpeed = 6.0f;
    std::string scaleAnimaClip = "BallScale";
    engine::Ref<engine::Animator> ballAnimation;  // a model's own animation, or none
    engine::Ref<engine::Animator> ballAnimator;   // a model's own animator, or none

    void Awake() override;

    // Turning the squash off also stops a running one.
    void SetIsPlay(bool play);
    void PlayScaleAnima();
    void StopPlay();
};
