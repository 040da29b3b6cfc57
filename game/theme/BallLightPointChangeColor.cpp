/*
 * Swaps two light point objects, one normal and one red, by activating one and deactivating the
 * other. The bus listeners stay registered from Awake to OnDestroy, whether or not the point is in
 * use; SetRed drops the requests that come while isShow is false. The win flag is kept apart from
 * that, so a win is remembered even while the point is hidden.
 */
#include "game/theme/BallLightPointChangeColor.h"

#include "engine/core/GameObject.h"
#include "game/ball/LookTrace.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"

void BallLightPointChangeColor::Awake() {
    Messenger::AddListener(ConstantVar::Messenger_PassPlatform, this,
                           &BallLightPointChangeColor::PassPlatform);
    Messenger::AddListener(ConstantVar::Messenger_BallHitCollider, this,
                           &BallLightPointChangeColor::BallHitCollider);
    Messenger::AddListener(ConstantVar::Messenger_GameSuccess, this, &BallLightPointChangeColor::BeRed);
    Messenger::AddListener(ConstantVar::Messenger_StartGame, this, &BallLightPointChangeColor::StartGame);
    BallHitCollider();
}

void BallLightPointChangeColor::OnDestroy() {
    Messenger::RemoveListener(ConstantVar::Messenger_PassPlatform, this,
                              &BallLightPointChangeColor::PassPlatform);
    Messenger::RemoveListener(ConstantVar::Messenger_BallHitCollider, this,
                              &BallLightPointChangeColor::BallHitCollider);
    Messenger::RemoveListener(ConstantVar::Messenger_GameSuccess, this, &BallLightPointChangeColor::BeRed);
    Messenger::RemoveListener(ConstantVar::Messenger_StartGame, this, &BallLightPointChangeColor::StartGame);
}

void BallLightPointChangeColor::Trace(int state) {
    // Logs changes only. The state also indexes kStates, so callers must pass 0, 1 or 2; the
    // initial -1 merely makes the first call count as a change.
    if (state == state_) return;
    state_ = state;
    static constexpr const char* kStates[] = {"normal", "red", "hidden"};
    TraceLook(scene(), "BallLightPointChangeColor", gameObject()->name(), kStates[state]);
}

void BallLightPointChangeColor::SetRed(bool red) {
    if (!isShow || !redLightPoint) return;
    redLightPoint->SetActive(red);
    if (mLightPoint) mLightPoint->SetActive(!red);
    Trace(red ? 1 : 0);
}

void BallLightPointChangeColor::Show() {
    isShow = true;
    // isShow must be set before this call, or SetRed would return early. After a win that came
    // while hidden, the point appears red at once.
    SetRed(heldForTheWin_);
}

void BallLightPointChangeColor::Hide() {
    // Switches both objects off directly, because SetRed would leave one of them on.
    if (mLightPoint) mLightPoint->SetActive(false);
    if (redLightPoint) redLightPoint->SetActive(false);
    isShow = false;
    Trace(2);
}

void BallLightPointChangeColor::BallHitCollider() {
    if (!heldForTheWin_) SetRed(false);
}

void BallLightPointChangeColor::StartGame() {
    heldForTheWin_ = false;
    SetRed(false);
}

void BallLightPointChangeColor::PassPlatform(int n) {
    // n = 1 changes nothing; n = 2 is the first to turn the point red.
    if (n > 1) SetRed(true);
}

void BallLightPointChangeColor::BeRed() {
    heldForTheWin_ = true;
    SetRed(true);
}
