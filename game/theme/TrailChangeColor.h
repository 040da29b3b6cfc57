#pragma once
// TrailChangeColor: a tinted trail that turns red ("_TintColor" of its material: `redColor` instead of
// `oriColor`) from the second entry passed in a row and on a speed-up (BeRed), and back at the next contact.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
}

class TrailChangeColor : public engine::Behaviour {
    ENGINE_COMPONENT(TrailChangeColor)

    std::shared_ptr<engine::Material> mMat;
    engine::Color oriColor{0.5f, 0.5f, 0.5f, 0.5f};
    engine::Color redColor{1.0f, 0.2f, 0.1f, 0.5f};

    void Awake() override;
    void OnDestroy() override;

    void BallHitCollider();
    void PassPlatform(int n);
    void BeRed();

private:
    void SetTint(bool red);
    int state_ = -1;  // last traced: 0 normal, 1 red
};
