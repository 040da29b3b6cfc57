/*
 * Keeps at most one trail chosen and switches it through SetShown, which turns the type into a
 * list index and leaves the tracing to SetLookShown. Selecting swaps trails at once, while a run
 * start or a continue hides the current one and schedules its return.
 */
#include "game/ball/BallTrail.h"

#include "engine/core/GameObject.h"
#include "game/ball/LookTrace.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/theme/TrailChangeColor.h"

const char* BallTrail::TypeName(TrailType type) {
    switch (type) {
        case TrailType::None:
            return "None";
        case TrailType::Blue:
            return "Blue";
        case TrailType::Green:
            return "Green";
        case TrailType::Brown:
            return "Brown";
        case TrailType::PS_Yellow:
            return "PS_Yellow";
        case TrailType::Cheese:
            return "Cheese";
        case TrailType::BrownBrown:
            return "BrownBrown";
    }
    return "None";
}

void BallTrail::Awake() {
    MSingleton::Awake();
    // This includes the trail of the starting type, which stays off until a run start or a
    // continue brings it back.
    for (auto& trail : trailRenderers) {
        if (trail) trail->SetActive(false);
    }
    Messenger::AddListener(ConstantVar::Messenger_StartGame, this, &BallTrail::InvokeShowCurrTrail);
    Messenger::AddListener(ConstantVar::Messenger_Revive, this, &BallTrail::InvokeShowCurrTrail);
}

void BallTrail::OnDestroy() {
    Messenger::RemoveListener(ConstantVar::Messenger_StartGame, this, &BallTrail::InvokeShowCurrTrail);
    Messenger::RemoveListener(ConstantVar::Messenger_Revive, this, &BallTrail::InvokeShowCurrTrail);
}

void BallTrail::SetShown(TrailType type, bool shown) {
    const int index = static_cast<int>(type);
    // None is -1 and fails this test, as does a type beyond a shorter list: with four trails,
    // Cheese (4) is ignored.
    if (index < 0 || index >= static_cast<int>(trailRenderers.size())) return;
    SetLookShown(trailRenderers[static_cast<size_t>(index)].get(), "BallTrail", TypeName(type), shown);
}

void BallTrail::SelectTrail(TrailType type) {
    // Returns before the cancel, so choosing the same type again leaves a pending return in place.
    if (type == currType) return;
    CancelInvoke();
    if (currType != TrailType::None) SetShown(currType, false);
    if (type != TrailType::None) SetShown(type, true);
    currType = type;
}

void BallTrail::BeRed() {
    if (trailChangeColor) trailChangeColor->BeRed();
}

void BallTrail::InvokeShowCurrTrail() {
    if (currType == TrailType::None) return;
    // Restarts the wait: a run start at 1.0 s and a continue at 1.3 s show the trail at 1.8 s, not
    // 1.5 s.
    CancelInvoke("ShowCurrTrail");
    SetShown(currType, false);
    Invoke("ShowCurrTrail", ReShowDelay, &BallTrail::ShowCurrTrail);
}

void BallTrail::ShowCurrTrail() {
    if (currType != TrailType::None) SetShown(currType, true);
}
