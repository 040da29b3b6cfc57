#include "engine/render/scene/ParticleRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

}  // namespace

ParticleRenderer::ParticleRenderer() {
    quads_.dynamic = true;
}

// A copy starts empty and stopped, with its own random sequence from the same seed.
ParticleRenderer::ParticleRenderer(const ParticleRenderer& other)
    : Behaviour(other),
      Drawable(other),
      duration(other.duration),
      looping(other.looping),
      playOnAwake(other.playOnAwake),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      startSize(other.startSize),
      startColor(other.startColor),
      lifetimeColorStart(other.lifetimeColorStart),
      lifetimeColorEnd(other.lifetimeColorEnd),
      endSizeScale(other.endSizeScale),
      gravityModifier(other.gravityModifier),
      emissionRate(other.emissionRate),
      burstCount(other.burstCount),
      maxParticles(other.maxParticles),
      spreadAngle(other.spreadAngle),
      worldSpace(other.worldSpace),
      seed(other.seed),
      materials_(other.materials_) {
    quads_.dynamic = true;
}

void ParticleRenderer::Play() {
    if (!seeded_) {
        random_.Seed(static_cast<uint64_t>(seed));
        seeded_ = true;
    }
    playing_ = true;
    playTime_ = 0.0f;
    emitDebt_ = 0.0f;
    Emit(burstCount);
}

void ParticleRenderer::Stop() {
    playing_ = false;
}

void ParticleRenderer::Clear() {
    particles_.clear();
}

bool ParticleRenderer::isEmitting() const {
    return playing_ && (looping || playTime_ < duration);
}

Vector3 ParticleRenderer::EmitDirection() {
    float theta = glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)) * std::sqrt(random_.Value());
    float phi = random_.Range(0.0f, glm::two_pi<float>());
    return {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
}

void ParticleRenderer::Emit(int count) {
    if (!transform()) return;
    Vector3 origin = worldSpace ? transform()->position() : Vector3(0.0f);
    Quaternion turn = worldSpace ? transform()->rotation() : Quaternion(1, 0, 0, 0);
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        particles_.push_back(
            {origin, turn * EmitDirection() * startSpeed, 0.0f, std::max(startLifetime, 1e-4f)});
    }
}

void ParticleRenderer::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    Vector3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    auto dead = [](const Particle& p) { return p.age >= p.lifetime; };
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), dead), particles_.end());
    if (!playing_) return;
    float active = looping ? seconds : std::clamp(duration - playTime_, 0.0f, seconds);
    playTime_ += seconds;
    emitDebt_ += std::max(emissionRate, 0.0f) * active;
    auto whole = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(whole);
    Emit(whole);
    // A finished system that does not loop stops once its last particle is gone.
    if (!looping && playTime_ >= duration && particles_.empty()) playing_ = false;
}

void ParticleRenderer::OnEnable() {
    if (playOnAwake) {
        Clear();
        playing_ = false;
        Play();
    }
}

void ParticleRenderer::OnDisable() {
    Stop();
    Clear();
}

void ParticleRenderer::Update() {
    Simulate(this->time().deltaTime);
}

Color ParticleRenderer::ColorAt(float life) const {
    return Multiply(startColor, Lerp(lifetimeColorStart, lifetimeColorEnd, life));
}

float ParticleRenderer::SizeAt(float life) const {
    return startSize * (1.0f + (endSizeScale - 1.0f) * life);
}

bool ParticleRenderer::IsVisible() const {
    return isActiveAndEnabled() && materials_.Shared() && !particles_.empty();
}

Bounds ParticleRenderer::WorldBounds() const {
    glm::mat4 toWorld = worldSpace ? glm::mat4(1.0f) : transform()->localToWorldMatrix();
    Vector3 origin = transform()->position();
    Bounds b{origin, origin};
    for (const Particle& p : particles_) b.Encapsulate(Vector3(toWorld * glm::vec4(p.position, 1.0f)));
    float pad = startSize * std::max(1.0f, endSizeScale);
    b.min -= Vector3(pad);
    b.max += Vector3(pad);
    return b;
}

void ParticleRenderer::AddDraws(DrawList& list, const DrawContext& context) {
    quads_.vertices.clear();
    quads_.indices.clear();
    glm::mat4 toWorld = worldSpace ? glm::mat4(1.0f) : transform()->localToWorldMatrix();
    Vector3 right = context.camera.rotation * Vector3(1, 0, 0);
    Vector3 up = context.camera.rotation * Vector3(0, 1, 0);
    Vector3 normal = -context.camera.Forward();
    for (const Particle& p : particles_) {
        float life = p.age / p.lifetime;
        Vector3 centre(toWorld * glm::vec4(p.position, 1.0f));
        float half = SizeAt(life) * 0.5f;
        glm::vec4 color = ToVec4(ColorAt(life));
        auto base = static_cast<uint32_t>(quads_.vertices.size());
        Vector3 r = right * half, u = up * half;
        // Wound to face the camera: (up) x (right) points back at it.
        quads_.vertices.push_back({centre - r - u, normal, {0, 0}, color});
        quads_.vertices.push_back({centre - r + u, normal, {0, 1}, color});
        quads_.vertices.push_back({centre + r + u, normal, {1, 1}, color});
        quads_.vertices.push_back({centre + r - u, normal, {1, 0}, color});
        quads_.indices.insert(quads_.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    quads_.MarkChanged();
    list.Add(&quads_, materials_.Shared().get(), glm::mat4(1.0f),
             DepthInView(context.camera, WorldBounds().Center()));
}

}  // namespace engine
