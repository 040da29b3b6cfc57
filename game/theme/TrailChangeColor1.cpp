/*
 * Swaps two trail renderers by enabling one and disabling the other, driven by the pass, contact
 * and run-start messages. Contact and run start share one handler, which Awake also calls to set
 * the starting state. Without `redTR` neither handler does anything, so the normal trail is left
 * as it was set up.
 */
#include "game/theme/TrailChangeColor1.h"

#include "engine/core/GameObject.h"
#include "engine/render/material/Material.h"
#include "engine/render/scene/TrailRenderer.h"
#include "game/ball/LookTrace.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"

void TrailChangeColor1::Awake() {
    for (engine::TrailRenderer* trail : {mTR.get(), redTR.get()}) {
        if (trail && trail->sharedMaterial()) trail->sharedMaterial()->SetRenderQueue(TrailQueue);
    }
    if (emojiMat) emojiMat->SetRenderQueue(EmojiQueue);
    Messenger::AddListener(ConstantVar::Messenger_PassPlatform, this, &TrailChangeColor1::PassPlatform);
    Messenger::AddListener(ConstantVar::Messenger_BallHitCollider, this, &TrailChangeColor1::BallHitCollider);
    Messenger::AddListener(ConstantVar::Messenger_StartGame, this, &TrailChangeColor1::BallHitCollider);
    BallHitCollider();
}

void TrailChangeColor1::OnDestroy() {
    Messenger::RemoveListener(ConstantVar::Messenger_PassPlatform, this, &TrailChangeColor1::PassPlatform);
    Messenger::RemoveListener(ConstantVar::Messenger_BallHitCollider, this,
                              &TrailChangeColor1::BallHitCollider);
    Messenger::RemoveListener(ConstantVar::Messenger_StartGame, this, &TrailChangeColor1::BallHitCollider);
}

void TrailChangeColor1::Trace(int state) {
    if (state == state_) return;
    state_ = state;
    TraceLook(scene(), "TrailChangeColor1", gameObject()->name(), state == 1 ? "red" : "normal");
}

void TrailChangeColor1::BallHitCollider() {
    if (!redTR) return;
    redTR->SetEnabled(false);
    if (mTR) {
        // Cleared only when it was off: a contact during normal play finds it enabled and must not
        // wipe the points it is showing.
        if (!mTR->enabled()) mTR->Clear();
        mTR->SetEnabled(true);
    }
    Trace(0);
}

void TrailChangeColor1::PassPlatform(int n) {
    // The limit counts entries, with `triggerPlatformCount` + 1 to a ring: if that field were 1,
    // the limit would be 4 and the swap would come at n = 5.
    if (!redTR || n <= 2 * (triggerPlatformCount + 1)) return;
    if (!redTR->enabled()) redTR->Clear();
    redTR->SetEnabled(true);
    if (mTR) mTR->SetEnabled(false);
    Trace(1);
}

void TrailChangeColor1::ClearNormalTrail() {
    if (mTR) mTR->Clear();
}
