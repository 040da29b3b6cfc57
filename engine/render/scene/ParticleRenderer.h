#pragma once
// ParticleRenderer: a particle system simulated on the CPU in game time and drawn as camera-facing quads,
// one draw for the whole system, blended as its material says (an "Additive" material adds light, an
// "AlphaBlended" one lays soft colour over what is behind).
//
// Particles leave the object by its shape: a cone (along the object's +z, within spreadAngle degrees of it,
// from a disc of shapeRadius) or a sphere (outwards in every direction, from inside a ball of shapeRadius).
// They start with startSpeed, startSize and startLifetime (each made smaller at random by up to its jitter
// share), fall with gravityModifier times 9.81 units/s^2 and change colour and size over their life
// (startColor times a blend of the two lifetime colours; startSize times a blend from 1 to endSizeScale).
//
// While playing it emits emissionRate particles per second, plus burstCount at once at its first step after
// Play (so an effect switched on and then placed in the same frame bursts where it was placed, not where it
// was switched on); a system that does not loop stops emitting after `duration` seconds. Particles a frame
// emits are spread along the way the object moved in that frame, so a fast object leaves an even streak
// rather than clumps. With playOnAwake it restarts each time it is enabled, so switching its object off and
// on replays it. Hide() stops drawing it (the simulation goes on) until Show().
//
// Room for maxParticles particles and their quads is taken when the system wakes, so a playing system
// allocates nothing. Its random numbers come from the scene's seeded Random, split off for this system on
// its first Play: a headless run is reproducible from its seed, and the game's own draws are not disturbed.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Colors.h"
#include "engine/core/Random.h"
#include "engine/render/material/MaterialSlot.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/scene/Drawable.h"

namespace engine {

enum class ParticleShape { Cone = 0, Sphere = 1 };

class ParticleRenderer : public Behaviour, public Drawable {
    ENGINE_COMPONENT(ParticleRenderer)

    ParticleRenderer() = default;
    ParticleRenderer(const ParticleRenderer& other) = default;  // a copy starts empty and stopped

    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float startSize = 0.3f;
    float lifetimeJitter = 0.0f;  // 0..1: share by which a particle's lifetime may be shorter
    float speedJitter = 0.0f;
    float sizeJitter = 0.0f;
    Color startColor = colors::white;
    Color lifetimeColorStart = colors::white;
    Color lifetimeColorEnd{1, 1, 1, 0};
    float endSizeScale = 1.0f;
    float gravityModifier = 0.0f;
    float emissionRate = 10.0f;
    int burstCount = 0;
    int maxParticles = 500;
    ParticleShape shape = ParticleShape::Cone;
    float spreadAngle = 25.0f;  // the cone's half angle
    float shapeRadius = 0.0f;
    bool worldSpace = true;  // else particles move with the object
    int seed = 1;            // mixed into the numbers the system splits off the scene's Random

    void Play();
    // Stops emitting; the particles in flight live out their lives.
    void Stop();
    // Removes every particle.
    void Clear();
    bool isPlaying() const { return state_.playing; }
    bool isEmitting() const;
    void Show() { state_.hidden = false; }
    void Hide() { state_.hidden = true; }
    bool isShown() const { return !state_.hidden; }
    int particleCount() const { return static_cast<int>(state_.particles.size()); }
    // Emits `count` particles at once at the object (as far as maxParticles allows).
    void Emit(int count);
    // Advances the system by `seconds`: ages, moves and emits.
    void Simulate(float seconds);

    Material* material() { return materials_.Instance(); }
    const std::shared_ptr<Material>& sharedMaterial() const { return materials_.Shared(); }
    void SetSharedMaterial(std::shared_ptr<Material> material) { materials_.SetShared(std::move(material)); }
    void SetMaterial(std::shared_ptr<Material> material) { materials_.SetShared(std::move(material)); }

    void Awake() override;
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
        float size;
    };
    const std::vector<Particle>& particles() const { return state_.particles; }
    // Room kept for particles (maxParticles once the system has woken).
    size_t capacity() const { return state_.particles.capacity(); }

private:
    // What the system holds while it runs; a copy of the component starts from nothing.
    struct RunState {
        RunState() { quads.dynamic = true; }
        RunState(const RunState&) : RunState() {}
        RunState& operator=(const RunState&) { return *this; }

        std::vector<Particle> particles;
        bool playing = false;
        bool burstPending = false;  // Play's burst, emitted at the next step
        bool hidden = false;
        float playTime = 0.0f;
        float emitDebt = 0.0f;
        bool seeded = false;
        bool hasLastOrigin = false;
        Vector3 lastOrigin{0.0f};
        Random random;
        Mesh quads;
    };

    void Reserve();
    Vector3 Origin() const;
    // Adds one particle at `origin`, already `age` seconds old.
    void Spawn(const Vector3& origin, float age);
    void SpawnAlong(int count, float seconds);
    float Jittered(float value, float jitter);
    Color ColorAt(float life) const;
    float SizeScaleAt(float life) const;

    RunState state_;
    MaterialSlot materials_;
};

}  // namespace engine
