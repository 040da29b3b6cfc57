#pragma once
// ParticleRenderer: a small particle system simulated on the CPU and drawn as camera-facing squares.
// Particles leave the object's position along its +z within a cone of spreadAngle degrees, at startSpeed,
// live startLifetime seconds, fall with gravityModifier times 9.81 units/s^2, and change colour and size
// over their life (startColor times a blend of the two lifetime colours; startSize times a blend from 1 to
// endSizeScale). While playing it emits emissionRate particles per second, plus burstCount at once on
// Play; a system that does not loop stops emitting after `duration` seconds. With playOnAwake it restarts
// each time it is enabled, so switching its object off and on replays it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/render/Colors.h"
#include "engine/render/material/MaterialSlot.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/scene/Drawable.h"

namespace engine {

class ParticleRenderer : public Behaviour, public Drawable {
    ENGINE_COMPONENT(ParticleRenderer)

    ParticleRenderer();
    ParticleRenderer(const ParticleRenderer& other);

    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float startSize = 0.3f;
    Color startColor = colors::white;
    Color lifetimeColorStart = colors::white;
    Color lifetimeColorEnd{1, 1, 1, 0};
    float endSizeScale = 1.0f;
    float gravityModifier = 0.0f;
    float emissionRate = 10.0f;
    int burstCount = 0;
    int maxParticles = 500;
    float spreadAngle = 25.0f;
    bool worldSpace = true;  // else particles move with the object
    int seed = 1;

    void Play();
    // Stops emitting; the particles in flight live out their lives.
    void Stop();
    // Removes every particle.
    void Clear();
    bool isPlaying() const { return playing_; }
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    void Emit(int count);
    // Advances the system by `seconds`: ages, moves and emits.
    void Simulate(float seconds);

    Material* material() { return materials_.Instance(); }
    const std::shared_ptr<Material>& sharedMaterial() const { return materials_.Shared(); }
    void SetSharedMaterial(std::shared_ptr<Material> material) { materials_.SetShared(std::move(material)); }
    void SetMaterial(std::shared_ptr<Material> material) { materials_.SetShared(std::move(material)); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool IsVisible() const override;
    Bounds WorldBounds() const override;
    void AddDraws(DrawList& list, const DrawContext& context) override;

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
    };
    const std::vector<Particle>& particles() const { return particles_; }

private:
    Vector3 EmitDirection();
    Color ColorAt(float life) const;
    float SizeAt(float life) const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    float playTime_ = 0.0f;
    float emitDebt_ = 0.0f;
    bool seeded_ = false;
    Random random_;
    MaterialSlot materials_;
    Mesh quads_;
};

}  // namespace engine
