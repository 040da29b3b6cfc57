#include "game/tower/PlatformAnimation10.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/ConstantVar.h"

void PlatformAnimation10::Awake() {
    // A hazard plays the same state as a safe part. (Our animator has no layers or per-state speeds, so
    // the safe parts' quicker pace is authored into their state instead.)
    if (gameObject()->CompareTag(ConstantVar::Tag_Fail)) deadAnimaName = beHitAnimaName;
}

void PlatformAnimation10::RemapReferences(const engine::CloneMap& map) {
    mAnima = map.Map(mAnima.get());
}

void PlatformAnimation10::OnTriggerEnter(engine::Collider& other) {
    if (!mAnima || !other.gameObject()->CompareTag(ConstantVar::Tag_Ball)) return;
    const bool hazard = gameObject()->CompareTag(ConstantVar::Tag_Fail);
    mAnima->Play(hazard ? deadAnimaName : beHitAnimaName);
}
