/*
 * Checks the parts of a ring that move: swinging, growing and rising ones driven by a PartTween,
 * and keys or hazards whose animator state starts on a touch or a bounce. Parts made in code pin
 * down exact periods and ends, while shipped pieces from the pool show the same components with
 * their authored values. Tweens are read only after a frame has run, because a part sets up its
 * tween when it starts. Time passes only through Frames and Seconds, at 60 frames a second, so the
 * movement is repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/ConstantVar.h"
#include "game/tower/PartTween.h"
#include "game/tower/PlatformAnimation10.h"
#include "game/tower/PlatformEntity.h"
#include "game/tower/PlatformPartAnimator.h"
#include "game/tower/PlatformRotate.h"
#include "game/tower/UpAndDownPart.h"
#include "tower_fixture.h"

namespace {

using tower_test::TowerScene;

// Folds the angle into one turn, so -90 and 270 read the same. Close to zero the result may also
// be just under 360, which is why comparisons around zero go through DeltaAngle.
float Yaw(const engine::Transform* t) {
    return engine::Repeat360(t->localEulerAngles().y);
}

// A swinging part made in code, started by one frame.
PlatformRotate* Swing(TowerScene& s, float from, float to, bool quaternion = true) {
    engine::GameObject* part = s.scene.CreateGameObject("part");
    auto* r = part->AddComponent<PlatformRotate>();
    r->fromAngle = from;
    r->toAngle = to;
    r->isQuaternionLerp = quaternion;
    // The ends are written before this frame because the start folds them into one turn and
    // derives the tween's duration from them.
    s.Frames(1);
    return r;
}

TEST(MovingParts, SwingEndsAndPeriod) {
    const struct {
        float from, to, wantFrom, wantTo, seconds;
    } cases[] = {
        {-90, 90, 270, 90, 8.0f},
        {10, 350, 10, 350, 20.0f / 22.5f},
        {-370, 20, 350, 20, 30.0f / 22.5f},
        {45, 45, 45, 45, 0.0f},
    };
    TowerScene s;
    for (const auto& c : cases) {
        PlatformRotate* r = Swing(s, c.from, c.to);
        EXPECT_FLOAT_EQ(r->fromAngle, c.wantFrom);
        EXPECT_FLOAT_EQ(r->toAngle, c.wantTo);
        ASSERT_TRUE(r->tr);
        EXPECT_NEAR(r->tr->duration, c.seconds, 1e-4f) << c.from << " " << c.to;
        // Equal ends give a period of zero, and such a tween is left switched off.
        EXPECT_EQ(r->tr->enabled(), c.seconds > 0.0f);
    }
}

TEST(MovingParts, EqualEndsHoldTheEndUntilThePartIsEnabledAgain) {
    TowerScene s;
    PlatformRotate* r = Swing(s, 30, 30);
    EXPECT_NEAR(Yaw(r->transform()), 30.0f, 1e-3f);
    EXPECT_FALSE(r->tr->enabled());
    r->gameObject()->SetActive(false);
    r->gameObject()->SetActive(true);
    // Enabling the object switches the tween on even with its zero duration, so the next five
    // frames run a tween of no length; the angle must stay at 30 and not become NaN, which
    // EXPECT_NEAR would reject.
    EXPECT_TRUE(r->tr->enabled());
    s.Frames(5);
    EXPECT_NEAR(Yaw(r->transform()), 30.0f, 1e-3f);
}

TEST(MovingParts, ShortestArcSwingsThroughZero) {
    TowerScene s;
    // A quarter period with the out-and-back curve is half-way between the ends.
    PartTween* shortWay = Swing(s, 10, 350, true)->tr.get();
    // With the quaternion flag off the angles are blended as plain numbers, so half-way is (10 +
    // 350) / 2 = 180, on the far side of the ring.
    PartTween* angleWise = Swing(s, 10, 350, false)->tr.get();
    shortWay->Sample(0.25f);
    angleWise->Sample(0.25f);
    EXPECT_NEAR(std::abs(engine::DeltaAngle(0.0f, Yaw(shortWay->transform()))), 0.0f, 1e-2f);
    EXPECT_NEAR(Yaw(angleWise->transform()), 180.0f, 1e-2f);
}

// Nothing is set on either component, so these are the class defaults. Only y changes: the growing
// part keeps x and z at 1.
TEST(MovingParts, DefaultPeriodsOfGrowingAndRisingParts) {
    TowerScene s;
    auto* grow = s.scene.CreateGameObject("grow")->AddComponent<PlatformScale>();
    auto* rise = s.scene.CreateGameObject("rise")->AddComponent<PlatformVerticalMove>();
    s.Frames(1);
    EXPECT_FLOAT_EQ(grow->ts->duration, 1.6f);
    EXPECT_FLOAT_EQ(rise->tp->duration, 2.0f);
    EXPECT_EQ(grow->ts->to, engine::Vector3(1.0f, 5.0f, 1.0f));
    EXPECT_EQ(rise->tp->to, engine::Vector3(0.0f, 5.0f, 0.0f));
}

// ASSERT cannot be used in a function that returns a value, so a failed spawn is recorded with its
// path and the null still goes back to the caller.
engine::Transform* SpawnPiece(const char* path) {
    engine::Transform* piece = PoolController::Instance()->SpawnItem(path, ConstantVar::Pool_Platform);
    EXPECT_NE(piece, nullptr) << path;
    return piece;
}

TEST(MovingParts, PartsOfARealPieceMoveAndStopOnDemand) {
    TowerScene s;
    engine::Transform* swinging =
        SpawnPiece("Platforms/Platform_AsQV_Neon_190202/1/4/neon_1_hard_02")->Find("hazard_10");
    engine::Transform* pieceB = SpawnPiece("Platforms/Platform_AsQV_Neon_190202/1/4/neon_1_hard_04");
    engine::Transform* rising = pieceB->Find("key_00");
    engine::Transform* growing = pieceB->Find("hazard_06");
    // The parts start in this frame, so the baselines below are taken from running parts.
    s.Frames(1);
    const float yaw0 = Yaw(swinging), y0 = rising->localPosition().y, h0 = growing->localScale().y;
    s.Seconds(0.3f);
    // The signed difference copes with a swing across zero: from 359 to 1 counts as 2 degrees, not
    // 358.
    EXPECT_GT(std::abs(engine::DeltaAngle(yaw0, Yaw(swinging))), 1.0f);
    EXPECT_GT(rising->localPosition().y, y0 + 0.05f);
    EXPECT_GT(growing->localScale().y, h0 + 0.05f);
    // Stopped parts stay where they are.
    swinging->gameObject()->GetComponent<PlatformRotate>()->StopRotate();
    rising->gameObject()->GetComponent<PlatformVerticalMove>()->StopMove();
    // New baselines are taken right after the stop, with no frame in between, so the 18 frames
    // that follow must leave them unchanged.
    const float yaw1 = Yaw(swinging), y1 = rising->localPosition().y;
    s.Seconds(0.3f);
    EXPECT_FLOAT_EQ(Yaw(swinging), yaw1);
    EXPECT_FLOAT_EQ(rising->localPosition().y, y1);
    swinging->gameObject()->GetComponent<PlatformRotate>()->StartRotate();
    s.Seconds(0.2f);
    EXPECT_NE(Yaw(swinging), yaw1);
}

TEST(MovingParts, ARingInFlightFreezesItsSwingAndRiseAndRestartsThemForReuse) {
    TowerScene s;
    s.StartGame();
    engine::Transform* piece = SpawnPiece("Platforms/Platform_AsQV_Neon_190202/1/4/neon_1_hard_04");
    piece->SetParent(s.tower->transform(), false);
    // Inserting at begin() + 1 needs a list that already has an entry, so StartGame has to come
    // first.
    PlatformManager::currPlatforms.insert(PlatformManager::currPlatforms.begin() + 1,
                                          engine::Ref<engine::GameObject>(piece->gameObject()));
    s.Frames(1);
    auto* rise = piece->Find("key_00")->gameObject()->GetComponent<PlatformVerticalMove>();
    auto* grow = piece->Find("hazard_06")->gameObject()->GetComponent<PlatformScale>();
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 0);
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 0);  // the piece is the second entry
    // Checked before any frame runs: the freeze happens within the pass message itself.
    EXPECT_FALSE(rise->tp->enabled());
    EXPECT_TRUE(grow->ts->enabled()) << "growing parts are never frozen";
    s.Seconds(1.0f);
    EXPECT_FALSE(piece->gameObject()->activeSelf());
    EXPECT_FALSE(rise->tp->enabled());
    // Spawned again, the rising part moves again.
    piece->gameObject()->SetActive(true);
    // No frame runs after SetActive, so the restart comes from the enabling alone, and a reused
    // ring does not keep the freeze of its last flight.
    EXPECT_TRUE(rise->tp->enabled());
}

}  // namespace

namespace {

// The result is handed straight to OnTriggerEnter, so no physics step or real overlap is needed
// and the tag decides the outcome.
engine::Collider* Collider(engine::Scene& scene, const char* tag) {
    engine::GameObject* o = scene.CreateGameObject(std::string("touch_") + tag);
    o->SetTag(tag);
    return o->AddComponent<engine::SphereCollider>();
}

TEST(MovingParts, SquashingKeysReactToTheBallOnly) {
    TowerScene s;
    engine::Transform* piece = SpawnPiece("Platforms/Platform_AsQV_Neon_190202/1/1/neon_1_start_07");
    auto* squash = piece->Find("key_08")->gameObject()->GetComponent<PlatformAnimation10>();
    ASSERT_NE(squash, nullptr);
    ASSERT_TRUE(squash->mAnima);
    // The piece is a copy of a prefab; an animator reference still aimed at the prefab would play
    // the hit on an object outside the scene.
    EXPECT_EQ(squash->mAnima->gameObject(), squash->gameObject()) << "the reference points into the copy";
    // The hit plays on its own layer, half as fast again on a safe key.
    EXPECT_EQ(squash->mAnima->State("beHit")->layer, PlatformAnimation10::HitLayer);
    EXPECT_FLOAT_EQ(squash->mAnima->State("beHit")->speed, 1.5f);
    // The wrong tag goes first, because once the ball has started the state a false start could no
    // longer be seen.
    squash->OnTriggerEnter(*Collider(s.scene, ConstantVar::Tag_Normal));
    EXPECT_FALSE(squash->mAnima->IsPlaying("beHit"));
    squash->OnTriggerEnter(*Collider(s.scene, ConstantVar::Tag_Ball));
    EXPECT_TRUE(squash->mAnima->IsPlaying("beHit"));
    // Nine frames at speed 1.5 bring the state about 0.225 seconds in, where the key must be
    // visibly flatter.
    s.Seconds(0.15f);
    EXPECT_LT(squash->transform()->localScale().y, 0.99f) << "the key squashes";
}

TEST(MovingParts, HazardPartsPlayTheirHitState) {
    TowerScene s;
    engine::GameObject* hazard = s.scene.CreateGameObject("hazard");
    hazard->SetTag(ConstantVar::Tag_Fail);
    // Kept inactive while it is assembled, so that the part's set-up on enabling finds the
    // animator, its states and both names.
    hazard->SetActive(false);
    auto* anima = hazard->AddComponent<engine::Animator>();
    anima->states.push_back({"beHit", 0.3f, false, {}});
    anima->states.push_back({"dead", 0.3f, false, {}});
    auto* part = hazard->AddComponent<PlatformAnimation10>();
    part->mAnima = anima;
    part->beHitAnimaName = "beHit";
    part->deadAnimaName = "dead";
    hazard->SetActive(true);
    // Enabling replaces the given name although the animator does have a "dead" state.
    EXPECT_EQ(part->deadAnimaName, "beHit");
    EXPECT_EQ(anima->State("beHit")->layer, PlatformAnimation10::HitLayer);
    EXPECT_FLOAT_EQ(anima->State("beHit")->speed, 1.0f) << "a hazard keeps its authored pace";
    part->OnTriggerEnter(*Collider(s.scene, ConstantVar::Tag_Ball));
    EXPECT_TRUE(anima->IsPlaying("beHit"));
}

TEST(MovingParts, PartAnimatorsPlayOnEveryBounce) {
    TowerScene s;
    engine::GameObject* root = s.scene.CreateGameObject("ring");
    engine::GameObject* part = s.scene.CreateGameObject("part", root->transform());
    part->SetActive(false);
    auto* anima = part->AddComponent<engine::Animator>();
    anima->states.push_back({"idle", 0.1f, false, {}});
    anima->states.push_back({"press", 0.5f, false, {}});
    part->AddComponent<PlatformPartAnimator>()->animationName = "press";
    part->SetActive(true);
    // Activation alone starts the first state in the list, not the one named in animationName;
    // that one waits for a bounce.
    EXPECT_EQ(anima->currentState(), "idle");
    // Added once the part is complete, so the entity finds the part's animator below it and BeHit
    // on the ring reaches the child.
    auto* entity = root->AddComponent<PlatformEntity>();
    entity->BeHit();
    EXPECT_TRUE(anima->IsPlaying("press"));
}

}  // namespace
