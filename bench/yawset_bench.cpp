// The bot's sets of yaws, as its planner uses them many times a frame: the yaws of a ring's keys built
// from arcs, grown by a turn that differs from yaw to yaw (GrownBy), and the members that can turn to a
// target (Reaching). The ring has eight keys with gaps and hazards between them, and the turns are those
// of a finger some way from the middle of the screen (25 to 40 degrees each way).
#include <benchmark/benchmark.h>

#include <vector>

#include "game/bot/YawSet.h"

namespace {

std::vector<Arc> RingArcs() {
    std::vector<Arc> arcs;
    for (int k = 0; k < 8; ++k) arcs.push_back({k * 45.0f + 3.0f, 31.0f - static_cast<float>(k)});
    return arcs;
}

YawSet::Turns FingerTurns() {
    YawSet::Turns turns;
    for (int i = 0; i < YawSet::kSteps; ++i) {
        turns.down[static_cast<size_t>(i)] = 25.0f + static_cast<float>(i % 31) * 0.5f;
        turns.up[static_cast<size_t>(i)] = 40.0f - static_cast<float>(i % 29) * 0.5f;
    }
    return turns;
}

void BM_YawSetOfRingArcs(benchmark::State& state) {
    const std::vector<Arc> arcs = RingArcs();
    for (auto _ : state) benchmark::DoNotOptimize(YawSet::Of(arcs));
}
BENCHMARK(BM_YawSetOfRingArcs);

void BM_YawSetGrownBy(benchmark::State& state) {
    const YawSet keys = YawSet::Of(RingArcs());
    const YawSet::Turns turns = FingerTurns();
    for (auto _ : state) benchmark::DoNotOptimize(keys.GrownBy(turns));
}
BENCHMARK(BM_YawSetGrownBy);

void BM_YawSetReaching(benchmark::State& state) {
    const YawSet keys = YawSet::Of(RingArcs());
    const YawSet target = YawSet::Of({{100.0f, 12.0f}, {250.0f, 20.0f}});
    const YawSet::Turns turns = FingerTurns();
    for (auto _ : state) benchmark::DoNotOptimize(keys.Reaching(target, turns));
}
BENCHMARK(BM_YawSetReaching);

void BM_YawSetGrown(benchmark::State& state) {
    const YawSet keys = YawSet::Of(RingArcs());
    for (auto _ : state) benchmark::DoNotOptimize(keys.Grown(4.5f));
}
BENCHMARK(BM_YawSetGrown);

}  // namespace
