/*
 * Plays and stops the squash on one of three sources, tested in the same order both times: the
 * model's animation, the model's animator, then the node's own.
 */
#include "game/ball/BallScale.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"

void BallScale::Awake() {
    MSingleton::Awake();
    if (!anima) anima = gameObject()->GetComponent<engine::Animator>();
    if (anima) anima->SetSpeed(scaleAnimaClip, animaSpeed);
}

void BallScale::SetIsPlay(bool play) {
    isPlay = play;
    if (!play) StopPlay();
}

void BallScale::PlayScaleAnima() {
    if (!isPlay) return;
    if (ballAnimation) {
        ballAnimation->SetSpeed(ModelClip, ModelClipSpeed);
        ballAnimation->Play(ModelClip);
    } else if (ballAnimator) {
        // An animator without states plays nothing; the node's own clip does not step in.
        if (!ballAnimator->states.empty()) ballAnimator->Play(ballAnimator->states.front().name);
    } else if (anima) {
        anima->Play(scaleAnimaClip);
    }
}

void BallScale::StopPlay() {
    if (ballAnimation) {
        ballAnimation->Stop();
    } else if (ballAnimator) {
        // A model's animator keeps its own pose.
    } else {
        if (anima) anima->Stop();
        // Runs even when the node has no animator, so the scale is 1 after this branch.
        transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}
