#include "game/tower/PlatformAnimation10.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/scene/Animator.h"
#include "game/core/ConstantVar.h"

void PlatformAnimation10::Awake() {
    if (gameObject()->CompareTag(ConstantVar::Tag_Fail)) {
        // A hazard plays the same state as a safe part, at its authored pace.
        deadAnimaName = beHitAnimaName;
        if (mAnima) mAnima->SetLayer(beHitAnimaName, 2);
    } else if (mAnima) {
        mAnima->SetLayer(beHitAnimaName, 2);
        mAnima->SetSpeed(beHitAnimaName, 1.5f);
    }
}

void PlatformAnimation10::RemapReferences(const engine::CloneMap& map) {
    mAnima = map.Map(mAnima.get());
}

void PlatformAnimation10::OnTriggerEnter(engine::Collider& other) {
    if (!mAnima || !other.gameObject()->CompareTag(ConstantVar::Tag_Ball)) return;
    const bool hazard = gameObject()->CompareTag(ConstantVar::Tag_Fail);
    mAnima->CrossFade(hazard ? deadAnimaName : beHitAnimaName, 0.1f);
}
