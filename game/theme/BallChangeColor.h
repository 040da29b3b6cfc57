#pragma once
// BallChangeColor: a ball model's hot look. While the model is the current ball (between AddListener and
// RemoveListener) a fall through more than two rings in a row gives every renderer of the model `redMat`
// (and its particle system, if it has one, `redColor`); the next contact gives each renderer `mMat`, or,
// without one, the material that renderer had before it turned red, and the particle system `oriColor`.
// A many-part model thus turns red as a whole and gets its parts' own colours back.
// BeRed turns it red until the next contact (the ball's speed-up); BeRedForTheWin turns it red until the
// next run start (BeOri), over the bounces on the goal ring; both come through the ball model selection.
#include <memory>
#include <vector>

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
    int triggerPlatformCount = PlatformManager::GetTriggerPlatformCount();
    bool isListening = false;

    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override;
    void OnDestroy() override;

    // The model shown and hidden: its reactions to the bus come and go with it.
    void AddListener();
    void RemoveListener();
    void BeRed();
    void BeRedForTheWin();
    void BeOri();
    void PassPlatform(int n);
    void BallHitCollider();
    bool IsRed() const { return look_ == Look::Red; }

    // One renderer of the model and the material its normal look gives it back.
    struct Part {
        engine::Ref<engine::MeshRenderer> renderer;
        std::shared_ptr<engine::Material> own;
    };
    // Every renderer on the model's object and below, inactive ones too, taken when it wakes.
    const std::vector<Part>& parts() const { return parts_; }

private:
    enum class Look { Unset, Normal, Red };
    void Apply(Look look);
    Look look_ = Look::Unset;
    bool heldForTheWin_ = false;
    std::vector<Part> parts_;
};
