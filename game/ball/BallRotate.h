#pragma once
// BallRotate: the ball's quick swing about the vertical axis on every bounce and smash, from −35 to −145
// degrees and back on the next, over `duration` seconds shaped by `curve`. Only when the current model asks
// for it (SetBallRotate, from BallEntity::Init), and never in the football theme.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "game/core/Singletons.h"

namespace engine {
class TweenRotation;
}

class BallRotate : public MSingleton<BallRotate> {
    ENGINE_COMPONENT(BallRotate)

    static constexpr float SwingHalfAngle = 55.0f;
    static constexpr float SwingCentre = -90.0f;

    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float duration = 0.2f;
    bool isRotate = false;
    engine::Ref<engine::TweenRotation> tr;  // the running swing, or none
    float dir = 1.0f;

    void Awake() override;
    void OnDestroy() override;

    void SetBallRotate(bool isRot);
    // Each "Messenger_BallHitPlatform": the next swing.
    void RePlayRotateAnim();

private:
    engine::TweenRotation* SwingTween();
};
