#pragma once
// BallEntity: the presentation settings of one selectable ball model. When the model becomes the current
// ball, Init hands them to the ball's presentation (squash, swing, trail, streak particles, death effect,
// light points) and starts the model's colour reaction; Hide stops it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ball/BallDead.h"
#include "game/ball/BallParticle.h"
#include "game/ball/BallTrail.h"

class BallChangeColor;

class BallEntity : public engine::Behaviour {
    ENGINE_COMPONENT(BallEntity)

    bool isPlayScaleAnima = false;
    bool isPlayRotateAnima = false;
    BallTrail::TrailType trailType = BallTrail::TrailType::Blue;
    BallParticle::SpeedUp01Type speedUp01Type = BallParticle::SpeedUp01Type::None;
    BallParticle::SpeedUp02Type speedUp02Type = BallParticle::SpeedUp02Type::None;
    BallParticle::SpeedUp03Type speedUp03Type = BallParticle::SpeedUp03Type::None;
    BallParticle::SpeedUp04Type speedUp04Type = BallParticle::SpeedUp04Type::None;
    BallDead::DeadEffectType deadEffectType = BallDead::DeadEffectType::Pop;
    bool isYellowPoint = false;
    bool isRabbitPoint = false;
    engine::Ref<BallChangeColor> ballChangeColor;

    void RemapReferences(const engine::CloneMap& map) override {
        ballChangeColor = map.Map(ballChangeColor.get());
    }

    void Init();
    void Hide();
};
