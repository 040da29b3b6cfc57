#include "game/tower/PlatformAnimation10.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/ConstantVar.h"

void PlatformAnimation10::Awake() {
    // The hit plays on its own layer, over whatever else the part plays; a hazard plays the same state as a
    // safe part, at its authored pace, a safe part half as fast again.
    const bool hazard = gameObject()->CompareTag(ConstantVar::Tag_Fail);
    if (hazard) deadAnimaName = beHitAnimaName;
    engine::AnimationState* state = mAnima ? mAnima->State(beHitAnimaName) : nullptr;
    if (!state) return;
    state->layer = HitLayer;
    if (!hazard) state->speed = SafeHitSpeed;
}

void PlatformAnimation10::RemapReferences(const engine::CloneMap& map) {
    mAnima = map.Map(mAnima.get());
}

void PlatformAnimation10::OnTriggerEnter(engine::Collider& other) {
    if (!mAnima || !other.gameObject()->CompareTag(ConstantVar::Tag_Ball)) return;
    const bool hazard = gameObject()->CompareTag(ConstantVar::Tag_Fail);
    mAnima->CrossFade(hazard ? deadAnimaName : beHitAnimaName, FadeSeconds);
}
