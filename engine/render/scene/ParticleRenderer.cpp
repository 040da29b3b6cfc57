/*
 * Simulates particles and draws them as camera-facing squares. Update hands the frame time to
 * Simulate, which releases a waiting burst, moves and ages the living, removes the dead and then
 * emits what the rate owes; AddDraws turns the survivors into one mesh and one draw. Positions are
 * in world space or, without `worldSpace`, in the object's own, and spawning, bounds and drawing
 * must all follow the same choice.
 */
#include "engine/render/scene/ParticleRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

}  // namespace

// Makes room for the full cap at once, so spawning and drawing need not grow the buffers: 100
// particles take 400 vertices and 600 indices. A negative cap counts as 0.
void ParticleRenderer::Reserve() {
    const auto room = static_cast<size_t>(std::max(maxParticles, 0));
    if (state_.particles.capacity() < room) state_.particles.reserve(room);
    if (state_.quads.vertices.capacity() < 4 * room) state_.quads.vertices.reserve(4 * room);
    if (state_.quads.indices.capacity() < 6 * room) state_.quads.indices.reserve(6 * room);
}

void ParticleRenderer::Awake() {
    Reserve();
}

void ParticleRenderer::Play() {
    // Seeds only while the flag is unset, so a replay carries on the random sequence instead of
    // repeating it.
    if (!state_.seeded) {
        state_.random = scene().random().Split(static_cast<uint64_t>(seed));
        state_.seeded = true;
    }
    Reserve();
    state_.playing = true;
    state_.playTime = 0.0f;
    state_.emitDebt = 0.0f;
    state_.burstPending = true;
}

// Living particles stay and go on ageing in Simulate; only emission and a waiting burst are
// cancelled.
void ParticleRenderer::Stop() {
    state_.playing = false;
    state_.burstPending = false;
}

void ParticleRenderer::Clear() {
    state_.particles.clear();
}

bool ParticleRenderer::isEmitting() const {
    // A system that does not loop can still be playing here with its duration over, while its last
    // particles die out.
    return state_.playing && (looping || state_.playTime < duration);
}

Vector3 ParticleRenderer::Origin() const {
    // In local space the origin is zero, because the object's matrix is applied when drawing.
    return worldSpace && transform() ? transform()->position() : Vector3(0.0f);
}

float ParticleRenderer::Jittered(float value, float jitter) {
    const float share = std::clamp(jitter, 0.0f, 1.0f);
    // Jitter only lowers the value: 10 with jitter 0.3 and a draw of 0.5 gives 8.5. Without jitter
    // no random number is used up.
    return share > 0.0f ? value * (1.0f - share * state_.random.Value()) : value;
}

void ParticleRenderer::Spawn(const Vector3& origin, float age) {
    // At the cap the request is dropped, not kept for later.
    if (particleCount() >= maxParticles) return;
    Random& random = state_.random;
    Vector3 offset(0.0f);
    Vector3 direction;
    if (shape == ParticleShape::Sphere) {
        // An even z with an even angle around it spreads directions evenly over the sphere,
        // without crowding the poles.
        const float z = random.Range(-1.0f, 1.0f);
        const float phi = random.Range(0.0f, glm::two_pi<float>());
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        direction = {r * std::cos(phi), r * std::sin(phi), z};
        // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius, which
        // encloses an eighth of the volume.
        offset = direction * (shapeRadius * std::cbrt(random.Value()));
    } else {
        // The angle is measured from +z, so 30 means up to 30 degrees to each side. The square
        // root keeps particles from bunching at the axis.
        const float theta = glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)) * std::sqrt(random.Value());
        const float phi = random.Range(0.0f, glm::two_pi<float>());
        direction = {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
        if (shapeRadius > 0.0f) {
            const float r = shapeRadius * std::sqrt(random.Value());
            const float a = random.Range(0.0f, glm::two_pi<float>());
            offset = {r * std::cos(a), r * std::sin(a), 0.0f};
        }
    }
    const Quaternion turn = worldSpace && transform() ? transform()->rotation() : Quaternion(1, 0, 0, 0);
    Particle p;
    p.velocity = turn * direction * Jittered(startSpeed, speedJitter);
    // A particle born partway through a step is moved on by the flight it has already had.
    p.position = origin + turn * offset + p.velocity * age;
    p.age = age;
    // The floor keeps AddDraws from dividing by a zero lifetime.
    p.lifetime = std::max(Jittered(startLifetime, lifetimeJitter), 1e-4f);
    p.size = Jittered(startSize, sizeJitter);
    state_.particles.push_back(p);
}

void ParticleRenderer::Emit(int count) {
    if (!transform()) return;
    const Vector3 origin = Origin();
    for (int i = 0; i < count; ++i) Spawn(origin, 0.0f);
}

// The particles of one step leave from along the way the object moved in it, the later ones nearer its
// end and younger.
void ParticleRenderer::SpawnAlong(int count, float seconds) {
    if (count <= 0 || !transform()) return;
    const Vector3 to = Origin();
    // Without a known last place, all leave from the current one, so no streak is drawn from a
    // stale position.
    const Vector3 from = state_.hasLastOrigin ? state_.lastOrigin : to;
    for (int i = 0; i < count; ++i) {
        // With 4 particles in 0.1 s, f runs 0.25, 0.5, 0.75, 1 and the ages 0.075, 0.05, 0.025, 0.
        const float f = static_cast<float>(i + 1) / static_cast<float>(count);
        Spawn(from + (to - from) * f, (1.0f - f) * seconds);
    }
}

void ParticleRenderer::Simulate(float seconds) {
    // A step of no time changes nothing, and a pending burst goes on waiting.
    if (seconds <= 0.0f) return;
    // The burst of a Play leaves now, from where the object is: whoever spawned it has placed it by now.
    if (state_.burstPending) {
        state_.burstPending = false;
        Emit(burstCount);
    }
    const Vector3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
    std::vector<Particle>& particles = state_.particles;
    // Moves the old particles before the rate emits new ones, since SpawnAlong already gives those
    // their age and travel for this step.
    for (Particle& p : particles) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    auto dead = [](const Particle& p) { return p.age >= p.lifetime; };
    particles.erase(std::remove_if(particles.begin(), particles.end(), dead), particles.end());
    if (state_.playing) {
        // Without looping, only the time left counts: duration 1 at play time 0.95 with a 0.1 step
        // emits for 0.05.
        const float active = looping ? seconds : std::clamp(duration - state_.playTime, 0.0f, seconds);
        state_.playTime += seconds;
        state_.emitDebt += std::max(emissionRate, 0.0f) * active;
        // Whole particles leave and the fraction carries over: rate 25 at 0.1 s owes 2.5, so 2 now
        // and 3 in the next step.
        const auto whole = static_cast<int>(state_.emitDebt);
        state_.emitDebt -= static_cast<float>(whole);
        SpawnAlong(whole, seconds);
        // A finished system that does not loop stops once its last particle is gone.
        if (!looping && state_.playTime >= duration && particles.empty()) state_.playing = false;
    }
    // Stored after SpawnAlong, which needs the previous step's place.
    state_.lastOrigin = Origin();
    state_.hasLastOrigin = true;
}

void ParticleRenderer::OnEnable() {
    // The object may have moved while disabled; forgetting the old place stops emission along that
    // gap.
    state_.hasLastOrigin = false;
    if (playOnAwake) {
        Clear();
        state_.playing = false;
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

float ParticleRenderer::SizeScaleAt(float life) const {
    // Goes from 1 at birth to `endSizeScale` at death: an end scale of 0.5 gives 0.75 at half
    // life.
    return 1.0f + (endSizeScale - 1.0f) * life;
}

bool ParticleRenderer::IsVisible() const {
    return isActiveAndEnabled() && !state_.hidden && materials_.Shared() && !state_.particles.empty();
}

Bounds ParticleRenderer::WorldBounds() const {
    const glm::mat4 toWorld = worldSpace ? glm::mat4(1.0f) : transform()->localToWorldMatrix();
    const Vector3 origin = transform()->position();
    Bounds b{origin, origin};
    for (const Particle& p : state_.particles) b.Encapsulate(Vector3(toWorld * glm::vec4(p.position, 1.0f)));
    // A square's corner lies about 0.71 of its size from the centre, so a full size of padding
    // covers it at any camera angle.
    const float pad = startSize * std::max(1.0f, endSizeScale);
    b.min -= Vector3(pad);
    b.max += Vector3(pad);
    return b;
}

void ParticleRenderer::AddDraws(DrawList& list, const DrawContext& context) {
    Mesh& quads = state_.quads;
    quads.vertices.clear();
    quads.indices.clear();
    const glm::mat4 toWorld = worldSpace ? glm::mat4(1.0f) : transform()->localToWorldMatrix();
    const Vector3 right = context.camera.rotation * Vector3(1, 0, 0);
    const Vector3 up = context.camera.rotation * Vector3(0, 1, 0);
    const Vector3 normal = -context.camera.Forward();
    for (const Particle& p : state_.particles) {
        const float life = p.age / p.lifetime;
        const Vector3 centre(toWorld * glm::vec4(p.position, 1.0f));
        const float half = p.size * SizeScaleAt(life) * 0.5f;
        const glm::vec4 color = ToVec4(ColorAt(life));
        // Indices count from this particle's first vertex; the third particle starts at 8.
        const auto base = static_cast<uint32_t>(quads.vertices.size());
        const Vector3 r = right * half, u = up * half;
        // Wound to face the camera: (up) x (right) points back at it.
        quads.vertices.push_back({centre - r - u, normal, {0, 0}, color});
        quads.vertices.push_back({centre - r + u, normal, {0, 1}, color});
        quads.vertices.push_back({centre + r + u, normal, {1, 1}, color});
        quads.vertices.push_back({centre + r - u, normal, {1, 0}, color});
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) quads.indices.push_back(base + k);
    }
    quads.MarkChanged();
    // The vertices are already in world space, hence the identity matrix. One depth stands for the
    // whole system, so it is ordered as a unit.
    list.Add(&quads, materials_.Shared().get(), glm::mat4(1.0f),
             DepthInView(context.camera, WorldBounds().Center()));
}

}  // namespace engine
