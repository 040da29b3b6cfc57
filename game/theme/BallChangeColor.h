#pragma once
// BallChangeColor: a ball model's hot look. While the model is the current ball (between AddListener and
// RemoveListener) a fall through more than two rings in a row gives its renderer `redMat` (and its
// particle system, if it has one, `redColor`); the next contact gives `mMat` (or, without one, the
// material the renderer came with) and `oriColor` back. A win
// turns it red (BeRed) until the next run start (BeOri), both through the ball model selection.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/tower/PlatformManager.h"

namespace engine {
class Material;
class MeshRenderer;
class ParticleRenderer;
}  // namespace engine

class BallChangeColor : public engine::Behaviour {
    ENGINE_COMPONENT(BallChangeColor)

    std::shared_ptr<engine::Material> mMat, redMat;
    engine::Ref<engine::ParticleRenderer> ps;  // optional
    engine::Color oriColor{1, 1, 1, 1};
    engine::Color redColor{1, 0.2f, 0.1f, 1};
    // The model's renderer: the first one on its object or below, taken at creation unless set.
    engine::Ref<engine::MeshRenderer> mRenderer;
    int triggerPlatformCount = PlatformManager::GetTriggerPlatformCount();
    bool isListening = false;

    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override;
    void OnDestroy() override;

    // The model shown and hidden: its reactions to the bus come and go with it.
    void AddListener();
    void RemoveListener();
    void BeRed();
    void BeOri();
    void PassPlatform(int n);
    void BallHitCollider() { BeOri(); }
    bool IsRed() const { return look_ == Look::Red; }

private:
    enum class Look { Unset, Normal, Red };
    void Apply(Look look);
    Look look_ = Look::Unset;
    std::shared_ptr<engine::Material> ownMat_;  // the renderer's material at creation
};
