/*
 * Two messages drive the tint, a passed platform and a ball contact, and both end in SetTint,
 * which writes the colour into the material and traces changes.
 */
#include "game/theme/TrailChangeColor.h"

#include "engine/core/GameObject.h"
#include "engine/render/material/Material.h"
#include "game/ball/LookTrace.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"

void TrailChangeColor::Awake() {
    Messenger::AddListener(ConstantVar::Messenger_PassPlatform, this, &TrailChangeColor::PassPlatform);
    Messenger::AddListener(ConstantVar::Messenger_BallHitCollider, this, &TrailChangeColor::BallHitCollider);
    // Puts the material on `oriColor` from the start and, as `state_` is still -1, writes the
    // first trace.
    BallHitCollider();
}

void TrailChangeColor::OnDestroy() {
    Messenger::RemoveListener(ConstantVar::Messenger_PassPlatform, this, &TrailChangeColor::PassPlatform);
    Messenger::RemoveListener(ConstantVar::Messenger_BallHitCollider, this,
                              &TrailChangeColor::BallHitCollider);
}

void TrailChangeColor::SetTint(bool red) {
    if (!mMat) return;
    // The colour is written on every call; only the trace below is skipped when the state repeats.
    mMat->SetColor("_TintColor", red ? redColor : oriColor);
    const int state = red ? 1 : 0;
    if (state == state_) return;
    state_ = state;
    TraceLook(scene(), "TrailChangeColor", gameObject()->name(), red ? "red" : "normal");
}

void TrailChangeColor::BallHitCollider() {
    SetTint(false);
}

void TrailChangeColor::PassPlatform(int n) {
    // A count of 1 changes nothing, so a red trail stays red until a contact.
    if (n > 1) SetTint(true);
}

void TrailChangeColor::BeRed() {
    SetTint(true);
}
