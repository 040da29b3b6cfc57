/*
 * Copies one model's settings into the ball's presentation singletons. A singleton that is absent
 * when Init runs is skipped and does not get the settings later unless Init runs again. Hide
 * undoes only the colour listener; the other settings stay until another model's Init overwrites
 * them.
 */
#include "game/ball/BallEntity.h"

#include "game/ball/BallLightPoint.h"
#include "game/ball/BallRotate.h"
#include "game/ball/BallScale.h"
#include "game/theme/BallChangeColor.h"

void BallEntity::Init() {
    if (BallScale* scale = BallScale::InstanceOrNull()) scale->SetIsPlay(isPlayScaleAnima);
    if (BallRotate* rotate = BallRotate::InstanceOrNull()) rotate->SetBallRotate(isPlayRotateAnima);
    if (BallTrail* trail = BallTrail::InstanceOrNull()) trail->SelectTrail(trailType);
    if (BallParticle* particle = BallParticle::InstanceOrNull()) {
        // Only the kinds change here; no effect is shown or hidden until BallParticle next handles
        // a pass, a contact or a start.
        particle->currSpeedUp01Type = speedUp01Type;
        particle->currSpeedUp02Type = speedUp02Type;
        particle->currSpeedUp03Type = speedUp03Type;
        particle->currSpeedUp04Type = speedUp04Type;
    }
    if (BallDead* dead = BallDead::InstanceOrNull()) dead->ChangeDeadEffectType(deadEffectType);
    if (BallLightPoint* point = BallLightPoint::InstanceOrNull()) {
        if (isYellowPoint) {
            point->Show();
        } else {
            point->Hide();
        }
        if (isRabbitPoint) {
            point->ShowRabbit();
        } else {
            point->HideRabbit();
        }
    }
    if (ballChangeColor) ballChangeColor->AddListener();
}

void BallEntity::Hide() {
    if (ballChangeColor) ballChangeColor->RemoveListener();
}
