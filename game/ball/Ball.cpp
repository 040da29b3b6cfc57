#include "game/ball/Ball.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/SoundController.h"
#include "game/ball/BallDead.h"
#include "game/ball/BallParticle.h"
#include "game/ball/BallPhysics.h"
#include "game/ball/BallScale.h"
#include "game/ball/BallSelect.h"
#include "game/ball/BallTrail.h"
#include "game/camera/FollowBallNpc.h"
#include "game/camera/MainCameraController.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/theme/TrailChangeColor1.h"
#include "game/tower/PlatformManager.h"

void Ball::Awake() {
    MSingleton::Awake();
    BallCollider();
    Physics();
    SweepRingSegments();
    Messenger::AddListener(ConstantVar::Messenger_StartGame, this, &Ball::GameStart);
    Messenger::AddListener(ConstantVar::Messenger_Revive, this, &Ball::Revive);
}

void Ball::OnDestroy() {
    Messenger::RemoveListener(ConstantVar::Messenger_StartGame, this, &Ball::GameStart);
    Messenger::RemoveListener(ConstantVar::Messenger_Revive, this, &Ball::Revive);
}

// The parts of the ball are taken when it is created, or on first use when they are added later.
engine::Collider* Ball::BallCollider() {
    if (!mCollider) mCollider = gameObject()->GetComponent<engine::Collider>();
    return mCollider.get();
}

BallPhysics* Ball::Physics() {
    if (!ballPhysics_) ballPhysics_ = gameObject()->GetComponent<BallPhysics>();
    return ballPhysics_.get();
}

// However fast it falls, the ball meets every ring segment on its way; the invisible trigger rings, which
// it is meant to fall through, are met where each physics step ends, as before.
void Ball::SweepRingSegments() {
    BallPhysics* physics = Physics();
    if (engine::Rigidbody* body = physics ? physics->Rigid() : nullptr) {
        body->sweepContacts = true;
        body->sweepLayers = 1 << RingSegmentLayer;
    }
}

void Ball::FixedUpdate() {
    if (!GameController::IsGameActive()) return;
    ballLowestPosY = std::min(ballLowestPosY, transform()->position().y);
    PlatformManager* tower = PlatformManager::InstanceOrNull();
    if (tower && tower->GetCurrPlatformPos().y > ballLowestPosY + yOffset) PassPlatform();
    BallPhysics* physics = Physics();
    engine::Rigidbody* body = physics ? physics->Rigid() : nullptr;
    if (isPassFootball) {
        if (isPassPhysics && body && body->velocity.y <= passEndSpeed) UseDropPhysics();
        return;
    }
    if (tower && body) {
        const float progress = std::clamp(tower->GetProcess(), 0.0f, 1.0f);
        body->drag = startDrag + (endDrag - startDrag) * progress;
    }
}

void Ball::PassPlatform() {
    if (PlatformManager* tower = PlatformManager::InstanceOrNull()) tower->HitPlatform(false);
    if (isPassFootball) UseDropPhysics();
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, continuousCount);
    Messenger::Broadcast(ConstantVar::Messenger_ShowContinueTip, continuousCount);
    if (SoundController* sound = SoundController::InstanceOrNull())
        sound->PlayEffect(SoundsType::Break_Break, false, 1.0f);
    continuousCount += 1;
    SetFace(faceDown);
    if (!isAcc) return;
    accPassCount += 1;
    if (accPassCount >= SpeedUpPasses) EndSpeedUp();
    if (!isBeRed) TurnRed();
}

void Ball::EndSpeedUp() {
    accPassCount = 0;
    isAcc = false;
    if (engine::Collider* collider = BallCollider()) collider->SetEnabled(true);
    yOffset = oriyYoffset;
}

void Ball::TurnRed() {
    isBeRed = true;
    if (BallParticle* particle = BallParticle::InstanceOrNull()) particle->ShowAllParticle();
    if (BallTrail* trail = BallTrail::InstanceOrNull()) trail->BeRed();
    if (BallSelect* select = BallSelect::InstanceOrNull()) select->BeRed();
}

void Ball::Bounce() {
    if (BallPhysics* physics = Physics()) physics->SetVelocity();
}

void Ball::UsePassPhysics() {
    isPassPhysics = true;
    scene().physics().SetGravity({0.0f, 0.0f, 0.0f});
    if (BallPhysics* physics = Physics(); physics && physics->Rigid()) physics->Rigid()->drag = passDrag;
}

void Ball::UseDropPhysics() {
    isPassPhysics = false;
    scene().physics().SetGravity({0.0f, dropGravity, 0.0f});
    if (BallPhysics* physics = Physics(); physics && physics->Rigid()) physics->Rigid()->drag = dropDrag;
}

// What a run start and a continue share: the ball shown and free, the win look and the death look gone.
void Ball::ResetPresentation() {
    isSuccess = false;
    ballLowestPosY = NoLowestPosY;
    if (ballEntity) ballEntity->SetActive(true);
    if (BallPhysics* physics = Physics()) physics->SetKinematic(false);
    if (successEffect) successEffect->SetActive(false);
}

void Ball::PlaceMainCamera() {
    if (auto* camera = scene().FindObjectOfType<MainCameraController>())
        camera->transform()->SetPosition(CameraStartPos);
}

void Ball::GameStart() {
    SweepRingSegments();  // a body added after the ball was made is set up here
    ResetPresentation();
    // A speed-up still running (its ball fell past the goal ring with its collider off) must not carry its
    // switched-off collider into the new run.
    if (isAcc) EndSpeedUp();
    if (BallScale* scale = BallScale::InstanceOrNull()) scale->StopPlay();
    transform()->SetLocalPosition(isPassFootball ? FootballStartLocalPos : StartLocalPos);
    if (isPassFootball) UseDropPhysics();
    transform()->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    ClearTrails();
    PlaceMainCamera();
    if (BallDead* dead = BallDead::InstanceOrNull()) dead->HideDeadPS();
    if (isPassFootball) {
        if (FollowBallNpc* npc = FollowBallNpc::InstanceOrNull()) npc->MoveToOriginal();
    }
}

void Ball::ClearTrails() {
    for (const auto& trail : trailChanges) {
        if (trail) trail->ClearNormalTrail();
    }
}

void Ball::Revive() {
    ResetPresentation();
    transform()->SetLocalPosition(transform()->localPosition() + engine::Vector3(0.0f, ReviveRise, 0.0f));
    ClearTrails();
    if (isPassFootball) {
        transform()->SetLocalPosition(transform()->localPosition() - engine::Vector3(0.0f, 10.5f, 0.0f));
        UseDropPhysics();
    }
    if (BallDead* dead = BallDead::InstanceOrNull()) dead->HideDeadPS();
    if (BallScale* scale = BallScale::InstanceOrNull()) scale->StopPlay();
    // The camera picks up over the ball where it resumes. From the run-start placement it would show the
    // bare top of the column (the rings passed are gone) for the third of a second it takes to come down.
    if (auto* camera = scene().FindObjectOfType<MainCameraController>())
        camera->PlaceOver(transform()->position().y);
}
