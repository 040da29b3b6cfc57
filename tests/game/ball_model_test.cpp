/*
 * Checks how a ball's presentation components are set up and how its death effect is picked, shown
 * and hidden. The shared fixture hangs the presentation nodes under the ball and fills a death
 * effect holder, then each test reads state straight from the components. Death and revive reach
 * the effect through real play or a bus message, while a model's settings reach the components
 * through one Init call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ball_fixture.h"
#include "game/ball/BallDead.h"
#include "game/ball/BallEntity.h"
#include "game/ball/BallLightPoint.h"
#include "game/ball/BallParticle.h"
#include "game/ball/BallRotate.h"
#include "game/ball/BallScale.h"
#include "game/ball/BallTrail.h"
#include "game/theme/BallChangeColor.h"

namespace {

using ball_test::BallScene;

// The ball's presentation nodes and a death effect holder with four looks and the two newer ones, set up
// before they wake as the scene assembly does.
class PresentedBall : public BallScene {
public:
    PresentedBall() {
        engine::Transform* node = ball->transform();
        scale = scene.CreateGameObject("Scale", node)->AddComponent<BallScale>();
        rotate = scene.CreateGameObject("Rotate", node)->AddComponent<BallRotate>();
        trail = scene.CreateGameObject("Trail", node)->AddComponent<BallTrail>();
        particle = scene.CreateGameObject("Particle", node)->AddComponent<BallParticle>();
        lightPoint = scene.CreateGameObject("LightPoint", node)->AddComponent<BallLightPoint>();
        engine::GameObject* holder = scene.CreateGameObject("BallDead");
        // The holder stays inactive while its lists are filled, because waking is what merges the
        // newer looks into the slots; activating it earlier would wake it with empty lists.
        holder->SetActive(false);
        dead = holder->AddComponent<BallDead>();
        for (int i = 0; i < 4; ++i)
            dead->deadEffects.push_back(scene.CreateGameObject("Old", holder->transform()));
        for (int i = 0; i < 2; ++i)
            dead->newEffect.push_back(scene.CreateGameObject("New", holder->transform()));
        holder->SetActive(true);
    }
    // Reads the slot list as it stands after waking, so 2 and 3 give the newer looks; at() throws
    // on an index outside the list.
    engine::GameObject* Effect(int i) const { return dead->deadEffects.at(static_cast<size_t>(i)).get(); }

    BallScale* scale;
    BallRotate* rotate;
    BallTrail* trail;
    BallParticle* particle;
    BallLightPoint* lightPoint;
    BallDead* dead;
};

TEST(BallDead, TheNewerLooksTakeTheSkullAndMudSlotsAndAllStartHidden) {
    PresentedBall s;
    // With four old and two newer looks, newEffect[0] lands in slot 2 and newEffect[1] in slot 3,
    // while slots 0 and 1 keep the old ones.
    EXPECT_EQ(s.Effect(2), s.dead->newEffect[0].get());
    EXPECT_EQ(s.Effect(3), s.dead->newEffect[1].get());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(s.Effect(i)->activeSelf()) << i;
    EXPECT_FALSE(s.dead->newEffect[0]->activeSelf());
}

TEST(BallDead, TheDeathShowsTheChosenLookAboveWhereTheBallDied) {
    PresentedBall s;
    // The look is chosen before the fall, since the death shows whichever type is current; Mud is
    // slot 3.
    s.dead->ChangeDeadEffectType(BallDead::DeadEffectType::Mud);
    s.Segment(s.Ring(-6.0f), "Fail");
    ASSERT_TRUE(s.RunUntil([&] { return s.bus.Count("GameFail") == 1; }));
    engine::GameObject* mud = s.Effect(3);
    EXPECT_TRUE(mud->activeSelf());
    EXPECT_FALSE(s.Effect(0)->activeSelf());
    const engine::Vector3 expected =
        s.ball->transform()->position() + engine::Vector3(0.0f, BallDead::EffectHeight, 0.0f);
    EXPECT_NEAR(glm::length(mud->transform()->position() - expected), 0.0f, 1e-4f);
    // The broadcast is handled at once, so the effect is already hidden without running another
    // frame.
    Messenger::Broadcast(ConstantVar::Messenger_Revive);
    EXPECT_FALSE(mud->activeSelf());
}

// Both effect lists are empty here, so showing and hiding must cope with a missing slot. The
// holder is still expected at the ball's position, without the height offset.
TEST(BallDead, AnEffectSlotTheSceneLeftEmptyShowsNothing) {
    BallScene s;
    BallDead* dead = s.scene.CreateGameObject("BallDead")->AddComponent<BallDead>();
    dead->ChangeDeadEffectType(BallDead::DeadEffectType::Bomb);
    dead->ShowDeadPS();
    dead->HideDeadPS();
    EXPECT_EQ(dead->transform()->position(), s.ball->transform()->position());
}

TEST(BallEntity, InitHandsTheModelsSettingsToThePresentation) {
    PresentedBall s;
    engine::GameObject* model = s.scene.CreateGameObject("Model");
    auto* entity = model->AddComponent<BallEntity>();
    auto* colour = model->AddComponent<BallChangeColor>();
    entity->isPlayScaleAnima = true;
    entity->isPlayRotateAnima = true;
    entity->trailType = BallTrail::TrailType::Cheese;
    entity->speedUp01Type = BallParticle::SpeedUp01Type::Fire;
    entity->speedUp04Type = BallParticle::SpeedUp04Type::LargeFireSmokeLight;
    entity->deadEffectType = BallDead::DeadEffectType::Skull;
    entity->isYellowPoint = true;
    entity->isRabbitPoint = false;
    entity->ballChangeColor = colour;
    // Turns the rabbit point on first, so that the false flag in the entity has something to
    // switch off; otherwise the later check could pass without Init doing anything.
    s.lightPoint->ShowRabbit();

    entity->Init();
    EXPECT_TRUE(s.scale->isPlay);
    EXPECT_TRUE(s.rotate->isRotate);
    EXPECT_EQ(s.trail->currType, BallTrail::TrailType::Cheese);
    EXPECT_EQ(s.particle->currSpeedUp01Type, BallParticle::SpeedUp01Type::Fire);
    // The second tier was never set on the entity, so this expects its default, None, to be handed
    // over.
    EXPECT_EQ(s.particle->currSpeedUp02Type, BallParticle::SpeedUp02Type::None);
    EXPECT_EQ(s.particle->currSpeedUp04Type, BallParticle::SpeedUp04Type::LargeFireSmokeLight);
    EXPECT_EQ(s.dead->currType, BallDead::DeadEffectType::Skull);
    EXPECT_TRUE(s.lightPoint->isShow);
    EXPECT_FALSE(s.lightPoint->isShowRabbit);
    EXPECT_TRUE(colour->isListening);
    // Hide undoes the listening that Init started, so a hidden model no longer reacts to the bus.
    entity->Hide();
    EXPECT_FALSE(colour->isListening);
}

}  // namespace
