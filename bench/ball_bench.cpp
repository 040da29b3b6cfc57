// What the ball costs per physics step while it bounces on a ring of safe keys under the game's gravity:
// its step (lowest point, drag) and, on the steps with a contact, the contact rules with their broadcasts.
// The scene has the game controller (so the run is in play) and no tower, pools or effects, so this is the
// ball's own share. `allocs/step` counts heap allocations per step once the scene has warmed up.
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/MemorySettingsStore.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RingSectorCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/ball/Ball.h"
#include "game/ball/BallPhysics.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/core/Prefs.h"
#include "game/core/SceneGeometry.h"

namespace {

// Counts the ball's bounces through the bus, as a listener of the game would hear them.
struct BounceCounter {
    long bounces = 0;
    void Hit() { ++bounces; }
};

struct BouncingBall {
    engine::MemorySettingsStore store;
    engine::Scene scene;
    Ball* ball = nullptr;
    BounceCounter counter;

    BouncingBall() {
        Prefs::Bind(&store);
        GameController::ResetStaticState();
        scene.physics().SetGravity({0.0f, -150.0f, 0.0f});
        engine::GameObject* ring = scene.CreateGameObject("ring");
        for (int k = 0; k < 12; ++k) {
            engine::GameObject* key = scene.CreateGameObject("key", ring->transform());
            key->SetTag(ConstantVar::Tag_Normal);
            key->transform()->SetLocalEulerAngles({0.0f, 30.0f * k, 0.0f});
            auto* sector = key->AddComponent<engine::RingSectorCollider>();
            sector->innerRadius = SceneGeometry::kRingInnerRadius;
            sector->outerRadius = SceneGeometry::kRingOuterRadius;
            sector->angle = 30.0f;
            sector->thickness = SceneGeometry::kRingThickness;
            sector->isTrigger = true;
        }
        engine::GameObject* o = scene.CreateGameObject("Ball");
        auto* sphere = o->AddComponent<engine::SphereCollider>();
        sphere->radius = SceneGeometry::kBallRadius;
        sphere->isTrigger = true;
        o->AddComponent<engine::Rigidbody>()->drag = 1.5f;
        o->AddComponent<BallPhysics>();
        ball = o->AddComponent<Ball>();
        scene.CreateGameObject("GameController")->AddComponent<GameController>();
        Messenger::AddListener(ConstantVar::Messenger_BallHitPlatform, &counter, &BounceCounter::Hit);
        for (int i = 0; i < 200; ++i) scene.RunFrame(0.02f);  // down onto the ring and a few bounces
    }
    ~BouncingBall() {
        Messenger::RemoveListener(ConstantVar::Messenger_BallHitPlatform, &counter, &BounceCounter::Hit);
        GameController::ResetStaticState();
        Prefs::Bind(nullptr);
    }
};

void BM_BallBouncingStep(benchmark::State& state) {
    BouncingBall b;
    const long bouncesBefore = b.counter.bounces;
    const long long allocsBefore = AllocationCount();
    for (auto _ : state) b.scene.RunFrame(0.02f);
    const double steps = static_cast<double>(state.iterations());
    state.counters["allocs/step"] =
        AllocationsAreCounted() ? static_cast<double>(AllocationCount() - allocsBefore) / steps : -1.0;
    state.counters["bounces/step"] = static_cast<double>(b.counter.bounces - bouncesBefore) / steps;
}
BENCHMARK(BM_BallBouncingStep);

}  // namespace
