// What a fixed step of physics costs with a tower of 300 ring segments (25 rings of 12 keys, each key a
// trigger ring sector on a kinematic body, as the pieces are set up at rest) and one ball: a falling sphere
// trigger on a dynamic body that bounces whenever it enters a key; with and without swept contacts.
//
// Heap use is counted by the bench program's operator new (bench/allocation_counter.cpp): every allocation
// made inside the measured calls, by our code or the standard library, goes through it. `allocs/step` is the
// count per step after the scene has warmed up; it should be 0.
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RingSectorCollider.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

// Bounces on every key it enters, like the game's ball does on a safe key.
class Bouncer : public Behaviour {
    ENGINE_COMPONENT(Bouncer)
    Rigidbody* body = nullptr;
    long contacts = 0;
    void OnTriggerEnter(Collider&) override {
        ++contacts;
        body->velocity = {0, 8, 0};
    }
};

struct Tower {
    static constexpr int kRings = 25;
    static constexpr int kKeys = 12;

    Scene scene;
    Bouncer* ball = nullptr;

    // `ringSpacing` 16 is the game's tower; a small spacing crowds many rings into the ball's reach.
    explicit Tower(float ringSpacing, bool sweep = false) {
        GameObject* tower = scene.CreateGameObject("tower");
        for (int r = 0; r < kRings; ++r) {
            GameObject* ring = scene.CreateGameObject("ring", tower->transform());
            ring->transform()->SetLocalPosition({0, -ringSpacing * r, 0});
            ring->transform()->SetLocalEulerAngles({0, 37.0f * r, 0});
            for (int k = 0; k < kKeys; ++k) {
                GameObject* key = scene.CreateGameObject("key", ring->transform());
                key->SetLayer(8);
                key->transform()->SetLocalEulerAngles({0, 24.0f * k, 0});
                auto* c = key->AddComponent<RingSectorCollider>();
                c->innerRadius = 4;
                c->outerRadius = 13;
                c->angle = 24;
                c->thickness = 1.2f;
                c->isTrigger = true;
                auto* body = key->AddComponent<Rigidbody>();
                body->isKinematic = true;
                body->useGravity = false;
            }
        }
        // The ball's track is 9.4 units from the axis; it starts above the middle ring.
        GameObject* o = scene.CreateGameObject("ball");
        o->transform()->SetPosition({0, -ringSpacing * (kRings / 2) + 3.0f, -9.4f});
        auto* sphere = o->AddComponent<SphereCollider>();
        sphere->radius = 0.4f;
        sphere->isTrigger = true;
        auto* body = o->AddComponent<Rigidbody>();
        body->drag = 0.5f;
        body->sweepContacts = sweep;  // against the keys' layer, as the game's ball does
        body->sweepLayers = 1 << 8;
        ball = o->AddComponent<Bouncer>();
        ball->body = body;
    }
};

void Report(benchmark::State& state, Tower& tower, long allocs, long contactsBefore) {
    double steps = static_cast<double>(state.iterations());
    state.counters["allocs/step"] = static_cast<double>(allocs) / steps;
    state.counters["contacts/step"] = static_cast<double>(tower.ball->contacts - contactsBefore) / steps;
    state.counters["colliders"] = tower.scene.physics().ColliderCount();
}

void TriggerStep(benchmark::State& state, float ringSpacing, bool sweep) {
    if (!AllocationsAreCounted()) state.SkipWithError("operator new is not the counting one");
    Tower tower(ringSpacing, sweep);
    PhysicsWorld& world = tower.scene.physics();
    for (int i = 0; i < 500; ++i) world.Step(0.02f);  // warm up: every scratch list at its size
    long contactsBefore = tower.ball->contacts;
    long allocs = 0;
    for (auto _ : state) {
        long long before = AllocationCount();
        world.Step(0.02f);
        allocs += AllocationCount() - before;
    }
    Report(state, tower, allocs, contactsBefore);
}

// The whole fixed-step frame, with the 600 physics behaviours in the scene's lists.
void SceneFrame(benchmark::State& state) {
    if (!AllocationsAreCounted()) state.SkipWithError("operator new is not the counting one");
    Tower tower(16.0f);
    for (int i = 0; i < 500; ++i) tower.scene.RunFrame(0.02f);
    long contactsBefore = tower.ball->contacts;
    long allocs = 0;
    for (auto _ : state) {
        long long before = AllocationCount();
        tower.scene.RunFrame(0.02f);
        allocs += AllocationCount() - before;
    }
    Report(state, tower, allocs, contactsBefore);
}

void Raycast(benchmark::State& state) {
    Tower tower(16.0f);
    PhysicsWorld& world = tower.scene.physics();
    world.Step(0.02f);
    float y = 0;
    for (auto _ : state) {
        auto hit = world.Raycast({0, y, 0}, {0, 0, -1}, 10.0f, 1 << 8);
        benchmark::DoNotOptimize(hit);
        y = y < -390.0f ? 0.0f : y - 16.0f;
    }
}

// Each with the ball's contacts tested where a step ends, and swept along its way.
BENCHMARK_CAPTURE(TriggerStep, tower_300_sectors, 16.0f, false);
BENCHMARK_CAPTURE(TriggerStep, tower_300_sectors_swept, 16.0f, true);
BENCHMARK_CAPTURE(TriggerStep, crowded_300_sectors, 1.5f, false);
BENCHMARK_CAPTURE(TriggerStep, crowded_300_sectors_swept, 1.5f, true);
BENCHMARK(SceneFrame);
BENCHMARK(Raycast);

}  // namespace
