#include "game/scene/HostPump.h"

#include "engine/core/Scene.h"
#include "game/services/Platform.h"

// The daily bonus counter reads its keys once, when the scene comes up.
void HostPump::Awake() {
    Platform::LoadBonus();
}

void HostPump::Update() {
    Platform::Update(time().unscaledDeltaTime);
}

void HostPump::OnApplicationQuit() {
    Platform::OnApplicationQuit();
}
