#pragma once
// DropDecals: the mark a bounce leaves on a key. Each time it is spawned it shows in its colour at full
// strength, turned to a random angle about the vertical from the pose it has in its effect; after 10 s it
// fades over 1 s and then asks the tower to return its effect (its parent) to the pool. Disabled early, it is
// ready to show in full again.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {
class Material;
}

class DropDecals : public engine::Behaviour {
    ENGINE_COMPONENT(DropDecals)

    static constexpr float ShowSeconds = 10.0f;

    DropDecals() = default;
    DropDecals(const DropDecals& other) : Behaviour(other), oriColor(other.oriColor) {}

    engine::Color oriColor;            // scene data: the decal's colour
    engine::Material* mMat = nullptr;  // its renderer's own material, taken on first use
    float timer = 0.0f;
    bool isStartHide = false;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void StartHide();

private:
    void SetAlpha(float alpha);

    engine::Random random_;  // the decal's own turns, apart from the game's sequence
    bool seeded_ = false;
    engine::Quaternion restRotation_{1.0f, 0.0f, 0.0f, 0.0f};  // its pose in the effect, as authored
};
