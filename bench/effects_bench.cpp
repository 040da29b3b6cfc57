// The effects a falling ball wears, on the CPU: a frame of a trail and of a particle system (simulating,
// then building their quads for the camera), with the heap allocations per frame once they are warm.
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/material/Material.h"
#include "engine/render/scene/GlowSprite.h"
#include "engine/render/scene/ParticleRenderer.h"
#include "engine/render/scene/TrailRenderer.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A ball falling at 60 units a second and bouncing back up every 0.64 s, as in play, with the hot look's
// densest particle trail (300 a second), a 0.4 s trail and a light point.
struct FallingBall {
    Scene scene{3};
    std::shared_ptr<Material> glow = std::make_shared<Material>("Additive", "glow");
    GameObject* ball = scene.CreateGameObject("ball");
    TrailRenderer* trail = ball->AddComponent<TrailRenderer>();
    ParticleRenderer* fire = nullptr;
    GlowSprite* point = nullptr;
    CameraView camera;
    DrawList list;
    float height = 0.0f;
    float speed = -60.0f;

    FallingBall() {
        trail->time = 0.4f;
        trail->SetSharedMaterial(glow);
        GameObject* fx = scene.CreateGameObject("fire", ball->transform());
        fx->SetActive(false);
        fire = fx->AddComponent<ParticleRenderer>();
        fire->emissionRate = 300;
        fire->startLifetime = 0.3f;
        fire->maxParticles = 200;
        fire->shape = ParticleShape::Sphere;
        fire->SetSharedMaterial(glow);
        fx->SetActive(true);
        point = scene.CreateGameObject("point", ball->transform())->AddComponent<GlowSprite>();
        point->SetSharedMaterial(glow);
        camera.position = {0, 20, -50};
    }

    void Frame() {
        speed += -150.0f * kFrame;
        if (height < -20.0f && speed < 0.0f) speed = 60.0f;
        height += speed * kFrame;
        ball->transform()->SetPosition({0, height, -9.4f});
        scene.RunFrame(kFrame);
        list.Clear();
        DrawContext context{camera, glm::mat4(1)};
        trail->AddDraws(list, context);
        fire->AddDraws(list, context);
        point->AddDraws(list, context);
        benchmark::DoNotOptimize(list.Items().data());
    }
};

void BM_BallEffectsFrame(benchmark::State& state) {
    FallingBall ball;
    for (int i = 0; i < 120; ++i) ball.Frame();  // warm: the trail's points and the quads have grown
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = AllocationCount();
        ball.Frame();
        allocations += AllocationCount() - before;
    }
    state.counters["particles"] = ball.fire->particleCount();
    state.counters["trailPoints"] = ball.trail->positionCount();
    if (AllocationsAreCounted())
        state.counters["allocsPerFrame"] =
            static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BallEffectsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
