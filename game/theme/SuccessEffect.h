#pragma once
// SuccessEffect: the full-screen burst of a won level. It hides itself when created; each win shows it from
// its start and hides it 2 s later, so a second win within that time starts it over.
#include "engine/core/Behaviour.h"

class SuccessEffect : public engine::Behaviour {
    ENGINE_COMPONENT(SuccessEffect)

    static constexpr float ShowSeconds = 2.0f;

    void Awake() override;
    void OnDestroy() override;

    void OnGameSuccess();
    void Hide();
};
