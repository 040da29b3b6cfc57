#pragma once
// TrialChangeColor2: a particle trail that grows denser with the streak: 100 particles a second living
// 0.5 s normally; past two rings in a row `redMat` at 200 a second living 0.3 s; past three rings 300 a
// second. A contact gives `mMat` back, keeping the rate and lifetime until the next pass.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/tower/PlatformManager.h"

namespace engine {
class Material;
class ParticleRenderer;
}  // namespace engine

class TrialChangeColor2 : public engine::Behaviour {
    ENGINE_COMPONENT(TrialChangeColor2)

    static constexpr float NormalRate = 100.0f, HotRate = 200.0f, HottestRate = 300.0f;
    static constexpr float NormalLifetime = 0.5f, HotLifetime = 0.3f;

    engine::Ref<engine::ParticleRenderer> ps;
    std::shared_ptr<engine::Material> mMat, redMat;
    int triggerPlatformCount = PlatformManager::GetTriggerPlatformCount();

    void Awake() override;
    void OnDestroy() override;

    void BallHitCollider();
    void PassPlatform(int n);

private:
    void Set(const std::shared_ptr<engine::Material>& material, float rate, float lifetime);
    void Trace();
    bool tracedRed_ = false;
    float tracedRate_ = -1.0f;
};
