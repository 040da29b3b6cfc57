// Engine core benchmarks: a frame of 1000 updating behaviours, scheduling and firing 1000 delayed calls,
// and a steady-state frame that must not touch the heap.
//
// Allocations are counted by the bench program's operator new (bench/allocation_counter.cpp); a benchmark
// reads the count before and after the frames it times. That catches every allocation made through new,
// which is all the engine and the standard library containers do.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "bench/allocation_counter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/sched/Scheduler.h"

namespace {

using engine::Behaviour;
using engine::Scene;

constexpr float kFrame = 1.0f / 60.0f;

// Moves its object a little each frame, as most of the game's behaviours do something small.
class Mover : public Behaviour {
    ENGINE_COMPONENT(Mover)
    void Update() override {
        transform()->SetLocalPosition(transform()->localPosition() + engine::Vector3(0, 0.01f, 0));
    }
};

// Re-arms a named delayed call every frame, the way the game cancels and schedules its timers again.
class Rearmer : public Behaviour {
    ENGINE_COMPONENT(Rearmer)
    int fired = 0;
    void Update() override {
        CancelInvoke("Tick");
        Invoke("Tick", 0.05f, &Rearmer::Tick);
    }
    void Tick() { ++fired; }
};

// Fires once when its delayed call comes due.
class Target : public Behaviour {
    ENGINE_COMPONENT(Target)
    int fired = 0;
    void Fire() { ++fired; }
};

void AddMovers(Scene& scene, int count) {
    for (int i = 0; i < count; ++i) scene.CreateGameObject("mover")->AddComponent<Mover>();
}

void BM_Update1000Behaviours(benchmark::State& state) {
    Scene scene;
    AddMovers(scene, 1000);
    scene.RunFrame(kFrame);  // Start runs in the first frame
    for (auto _ : state) scene.RunFrame(kFrame);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Update1000Behaviours);

// Schedules 1000 calls spread over 100 behaviours, then runs the frame in which they all come due.
void BM_Schedule1000DelayedCalls(benchmark::State& state) {
    Scene scene;
    std::vector<Target*> targets;
    for (int i = 0; i < 100; ++i) targets.push_back(scene.CreateGameObject("target")->AddComponent<Target>());
    scene.RunFrame(kFrame);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            targets[static_cast<size_t>(i % 100)]->Invoke("Fire", 0.0f, &Target::Fire);
        scene.RunFrame(kFrame);
    }
    benchmark::DoNotOptimize(targets.front()->fired);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Schedule1000DelayedCalls);

// Scheduling without a frame: 1000 calls far in the future, cancelled again (per behaviour) so the next
// round starts empty.
void BM_ScheduleAndCancel1000DelayedCalls(benchmark::State& state) {
    Scene scene;
    std::vector<Target*> targets;
    for (int i = 0; i < 100; ++i) targets.push_back(scene.CreateGameObject("target")->AddComponent<Target>());
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            targets[static_cast<size_t>(i % 100)]->Invoke("Fire", 100.0f, &Target::Fire);
        for (Target* t : targets) t->CancelInvoke();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ScheduleAndCancel1000DelayedCalls);

// 1000 updating behaviours, 10 timers re-armed every frame and 10 routines stepping every frame. After a
// warm-up (lists grown, slots reused) a frame must not allocate.
void BM_SteadyStateFrame(benchmark::State& state) {
    Scene scene;
    AddMovers(scene, 1000);
    for (int i = 0; i < 10; ++i) {
        auto* r = scene.CreateGameObject("rearmer")->AddComponent<Rearmer>();
        r->InvokeRepeating("Tick", 0.0f, 0.1f, &Rearmer::Tick);
        r->StartRoutine([] { return engine::Wait::NextFrame(); });
    }
    for (int i = 0; i < 120; ++i) scene.RunFrame(kFrame);

    // The counter must see an allocation, or a zero below would prove nothing.
    const long long probe = AllocationCount();
    benchmark::DoNotOptimize(std::make_unique<int>(1));
    if (AllocationCount() == probe) state.SkipWithError("the allocation counter is not in place");

    const long long before = AllocationCount();
    for (auto _ : state) scene.RunFrame(kFrame);
    const long long allocations = AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    if (allocations != 0) state.SkipWithError("a steady-state frame allocated");
}
BENCHMARK(BM_SteadyStateFrame);

// The tower's way with routines: every frame a few new ones start, each holding more state than a
// std::function keeps without the heap (a handle, a flag, a clock and two colours), wait 0.8 s and end.
// The step functions live in the scheduler's slots, so once the slots exist nothing is allocated.
void BM_RoutinesStartedEveryFrame(benchmark::State& state) {
    Scene scene;
    auto* owner = scene.CreateGameObject("owner")->AddComponent<Rearmer>();
    engine::GameObject* target = scene.CreateGameObject("target");
    long finished = 0;
    auto startSome = [&] {
        for (int i = 0; i < 3; ++i) {
            engine::Ref<engine::GameObject> handle(target);
            bool waited = false;
            float t = 0.0f;
            glm::vec4 from{1.0f}, to{0.0f};
            owner->StartRoutine([handle, waited, t, from, to, &finished]() mutable {
                t += 1.0f;
                benchmark::DoNotOptimize(from + to * t);
                if (!waited) {
                    waited = true;
                    return engine::Wait::Seconds(0.8f);
                }
                if (handle) ++finished;
                return engine::Wait::Done();
            });
        }
    };
    for (int i = 0; i < 120; ++i) {
        startSome();
        scene.RunFrame(kFrame);
    }
    const long long before = AllocationCount();
    for (auto _ : state) {
        startSome();
        scene.RunFrame(kFrame);
    }
    const long long allocations = AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["running"] = scene.scheduler().RunningRoutines();
    if (!AllocationsAreCounted()) state.SkipWithError("the allocation counter is not in place");
    benchmark::DoNotOptimize(finished);
}
BENCHMARK(BM_RoutinesStartedEveryFrame);

}  // namespace
