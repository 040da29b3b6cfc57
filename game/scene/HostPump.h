#pragma once
// HostPump: lives on the scene object "Platform" and lets the host deliver its callbacks (ad closed, ad
// skipped) once per frame, on the main thread, in real time so a paused game still hears from its host.
#include "engine/core/Behaviour.h"

class HostPump : public engine::Behaviour {
    ENGINE_COMPONENT(HostPump)

    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
};
