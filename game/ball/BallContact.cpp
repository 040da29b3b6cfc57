// The ball's contact rules: what touching a ring piece does, by the piece's tag.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/scene/MeshRenderer.h"  // PianoKey holds a reference to its light line renderer
#include "game/audio/PianoKey.h"
#include "game/audio/SoundController.h"
#include "game/ball/Ball.h"
#include "game/ball/BallDead.h"
#include "game/ball/BallPhysics.h"
#include "game/ball/BallScale.h"
#include "game/camera/FollowBallNpc.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/difficulty/DifficultyLevelController.h"
#include "game/services/FlurryManager.h"
#include "game/services/Platform.h"
#include "game/theme/ParticleSystemController.h"
#include "game/tower/PlatformManager.h"
#include "game/tower/PlatformProp_Acc.h"
#include "game/ui/TipMask.h"

namespace {

// This helper and the two after it do nothing when their singleton is absent, so the contact rules
// still run in a scene without sound, squash or tower.
void PlaySound(SoundsType type) {
    if (SoundController* sound = SoundController::InstanceOrNull()) sound->PlayEffect(type, false, 1.0f);
}

void PlayScaleAnima() {
    if (BallScale* scale = BallScale::InstanceOrNull()) scale->PlayScaleAnima();
}

void HitTower(bool isShowPiano) {
    if (PlatformManager* tower = PlatformManager::InstanceOrNull()) tower->HitPlatform(isShowPiano);
}

}  // namespace

void Ball::OnTriggerEnter(engine::Collider& other) {
    // Entries the ball skipped within one step still count as passed before the contact is judged.
    if (PlatformManager* tower = PlatformManager::InstanceOrNull())
        tower->CheckBeforeTrigger(other.transform()->position());
    // Tested before the active-game check and the tags, so once the goal is reached every contact
    // just bounces, even one with a Fail piece.
    if (isSuccess) {
        HitAfterSuccess(other);
        return;
    }
    if (!GameController::IsGameActive()) return;

    // Several contacts of one physics step share its time; after a smash the rest of them are void.
    const float now = time().time;
    // The exact float comparison works because contacts of one step read the same stored time. If
    // a smash was the first contact, a Fail piece touched in the same step cannot kill. Without a
    // smash, a further contact is still judged, with the streak the earlier one left.
    if (now == lastCollisionTime && isSuperBreakInSameFrame) return;
    if (now != lastCollisionTime) isSuperBreakInSameFrame = false;
    lastCollisionTime = now;
    // The kick physics is chosen before the tag rule, so a Bounce made by that rule comes after
    // the switch.
    if (isPassFootball) UsePassPhysics();

    const engine::GameObject& piece = *other.gameObject();
    if (piece.CompareTag(ConstantVar::Tag_Normal)) {
        HitNormal(other);
    } else if (piece.CompareTag(ConstantVar::Tag_Fail)) {
        HitFail(other);
    } else if (piece.CompareTag(ConstantVar::Tag_Success)) {
        HitSuccess(other);
    } else if (piece.CompareTag(ConstantVar::Tag_AccProp)) {
        HitAccProp();
        // The pick-up is taken; the ball's collider is off now, so the pick-up hears of it from here.
        if (auto* props = PlatformProp_Acc::InstanceOrNull()) props->Take(other.transform());
    }
    // Reached for a piece with none of the four tags too: it gets no bounce, but the face still
    // turns up.
    SetFace(faceUp);
}

// Leaves the streak and touchCount alone and sends no Messenger_BallHitPlatform, since the run is
// already decided.
void Ball::HitAfterSuccess(engine::Collider& other) {
    HitTower(true);
    Messenger::Broadcast(ConstantVar::Messenger_BallHitCollider);
    PlayDropPS(*other.transform());
    PlayScaleAnima();
    PlayRipple(*other.transform());
    Bounce();
    PlaySound(SoundsType::Drop_Leaf);
}

// The streak is read for the tip and the smash test before it is cleared at the end. With
// superContinousCount at 15, a streak of 14 shows the tip and bounces, while 15 shows the tip and
// smashes. Only the plain bounce adds to touchCount.
void Ball::HitNormal(engine::Collider& other) {
    Messenger::Broadcast(ConstantVar::Messenger_BallHitCollider);
    if (continuousCount >= 2) Messenger::Broadcast(ConstantVar::Messenger_ShowMotivateTip, continuousCount);
    if (continuousCount >= superContinousCount) {
        Smash(other);
        return;
    }
    if (isPassFootball) {
        if (FollowBallNpc* npc = FollowBallNpc::InstanceOrNull()) npc->MoveToOriginal();
    }
    Bounce();
    PlayDropPS(*other.transform());
    PlaySound(SoundsType::Drop_Leaf);
    PlayScaleAnima();
    Messenger::Broadcast(ConstantVar::Messenger_BallHitPlatform);
    PlayRipple(*other.transform());
    HitTower(true);
    continuousCount = 0;
    if (DifficultyLevelController* difficulty = DifficultyLevelController::InstanceOrNull())
        difficulty->touchCount += 1;
}

// The same smash test comes before death, so a long enough streak breaks a Fail piece instead of
// ending the run. The tip needs a streak of just 1 here, against 2 on a normal piece.
void Ball::HitFail(engine::Collider& other) {
    Messenger::Broadcast(ConstantVar::Messenger_BallHitCollider);
    if (continuousCount >= 1) Messenger::Broadcast(ConstantVar::Messenger_ShowMotivateTip, continuousCount);
    if (continuousCount >= superContinousCount) {
        Smash(other);
        return;
    }
    Die(other);
}

void Ball::Die(engine::Collider& other) {
    // Made kinematic first, so the ball stays at the place of death, which ShowDeadPS reads below.
    if (BallPhysics* physics = Physics()) physics->SetKinematic(true);
    Messenger::Broadcast(ConstantVar::Messenger_GameFail);
    if (ballEntity) ballEntity->SetActive(false);
    if (BallDead* dead = BallDead::InstanceOrNull()) dead->ShowDeadPS();
    PlayDropPS(*other.transform());
    PlaySound(SoundsType::Dead);
    PlayRipple(*other.transform());
    if (PianoKey* key = other.gameObject()->GetComponent<PianoKey>()) key->PlayEffect();
    // Failures are recorded for story levels up to 99; level 100 and above are left out.
    const int level = PlayerPrefsManger::CURRLEVEL();
    if (GameController::CurrGameType() == GameType::Story && level < 100)
        FlurryManager::RecordFlurry(FlurryManager::Event_Level::Level_Fail, std::to_string(level));
    if (TipMask* tip = TipMask::InstanceOrNull()) tip->SetMaskPos(other.gameObject());
    // Cleared last, so listeners of Messenger_GameFail can still see the streak the ball died
    // with.
    continuousCount = 0;
}

// The goal ring is never smashed, whatever the streak.
void Ball::HitSuccess(engine::Collider& other) {
    HitTower(true);
    if (continuousCount >= 1) Messenger::Broadcast(ConstantVar::Messenger_ShowMotivateTip, continuousCount);
    Messenger::Broadcast(ConstantVar::Messenger_BallHitCollider);
    // Set before the broadcast, so its listeners already see the win, and later contacts go to
    // HitAfterSuccess.
    isSuccess = true;
    Messenger::Broadcast(ConstantVar::Messenger_GameSuccess);
    PlaySound(SoundsType::Drop_Leaf);
    PlaySound(SoundsType::Win);
    PlayDropPS(*other.transform());
    PlayScaleAnima();
    PlayRipple(*other.transform());
    Bounce();
    continuousCount = 0;
}

// A speed-up: the ball falls through everything until six more passes.
void Ball::HitAccProp() {
    // The streak is not cleared and Messenger_BallHitCollider is not sent, so the streak fire
    // stays lit through the pick-up.
    isAcc = true;
    // With its collider off the ball gets no contacts, so the speed-up has to be ended by counting
    // passes, which starts from zero here.
    if (engine::Collider* collider = BallCollider()) collider->SetEnabled(false);
    accPassCount = 0;
    isBeRed = false;
    yOffset = speedUpYoffset;
}

// Breaks the touched piece's ring through the tower, then bounces as on a normal piece. The shock
// effect and the shock message both need the streak, so they come before it is cleared.
void Ball::Smash(engine::Collider& other) {
    HitTower(true);
    if (ParticleSystemController* effects = ParticleSystemController::InstanceOrNull())
        effects->ShowShockEffect(continuousCount);
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform_Shock, continuousCount, true);
    // HitNormal and HitFail have already sent this message, so on a smash its listeners run twice
    // and must tolerate that, as BallParticle::HideParticle does.
    Messenger::Broadcast(ConstantVar::Messenger_BallHitCollider);
    Bounce();
    continuousCount = 0;
    PlayDropPS(*other.transform());
    PlaySound(SoundsType::Break_Crush);
    SetFace(faceUp);
    PlayScaleAnima();
    Messenger::Broadcast(ConstantVar::Messenger_BallHitPlatform);
    Platform::Vibrate(50);
    // Makes OnTriggerEnter drop the remaining contacts of this step; the first contact at a later
    // time clears it.
    isSuperBreakInSameFrame = true;
}
