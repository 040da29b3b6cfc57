// What saving and loading the player's settings costs: the text form, a flush to disk (with its fsyncs),
// the per-frame check when nothing changed, and the load at start-up. The store holds what a long-played
// install holds: the game's ints and floats and the progress text of 40 skins.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/allocation_counter.h"
#include "engine/io/FileSettingsStore.h"
#include "engine/io/SettingsFormat.h"

namespace {

namespace fs = std::filesystem;

void FillLikeTheGame(engine::SettingsStore& store) {
    const char* ints[] = {"PlayerPrefs_CurrLevel",
                          "PlayerPrefs_BestScore",
                          "PlayerPrefs_EndlessBestScore",
                          "PlayerPrefs_CurrBallID",
                          "GameController_FirstEnterGame",
                          "GameController_FirstDead",
                          "PlayerPrefs_DifficultyLevel_CurrDifficulyLevel",
                          "PlayerPrefs_DifficultyLevel_DeadCount",
                          "Rate_ShowTimes",
                          "BonusCount",
                          "UserCoins",
                          "PP_IsCompletedCondition_1"};
    for (int i = 0; i < static_cast<int>(std::size(ints)); ++i) store.SetInt(ints[i], i * 37);
    store.SetFloat("PlayerPrefs_VolumeBg", 0.8f);
    store.SetFloat("PlayerPrefs_VolumeEffect", 0.6f);
    store.SetFloat("Rate_PlayTime", 3605.0f);
    store.SetString("PlayerPrefs_LastDateTime", "2019 : 3 : 5");
    store.SetString("Rate_FirstLoadTime", "2019:3:1:12:30:5");
    store.SetString("BonusTime", "1551441005");
    for (int id = 0; id < 40; ++id) {
        store.SetString("PlayerPrefs_BallData" + std::to_string(id), std::to_string(id * 3) + " : True");
    }
}

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "ringfall-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

void BM_EncodeSettings(benchmark::State& state) {
    engine::MemorySettingsStore store;
    FillLikeTheGame(store);
    size_t bytes = 0;
    std::string text;
    for (auto _ : state) {
        engine::EncodeSettingsInto(store.Entries(), text);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_EncodeSettings);

void BM_DecodeSettings(benchmark::State& state) {
    engine::MemorySettingsStore store;
    FillLikeTheGame(store);
    const std::string text = engine::EncodeSettings(store.Entries());
    for (auto _ : state) benchmark::DoNotOptimize(engine::DecodeSettings(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodeSettings);

// A frame that changed one value: the write of the whole file, fsync of file and folder, rename. Play saves
// this way (the play time, every few seconds), so after the first save it must not touch the heap.
void BM_FlushAfterAChange(benchmark::State& state) {
    ScratchFolder folder;
    engine::FileSettingsStore store(folder.Path());
    FillLikeTheGame(store);
    store.Flush();
    float playTime = 3605.0f;
    long long allocations = 0;
    for (auto _ : state) {
        playTime += 0.25f;
        const long long before = AllocationCount();
        store.SetFloat("Rate_PlayTime", playTime);
        if (!store.FlushIfDirty()) state.SkipWithError("flush failed");
        allocations += AllocationCount() - before;
    }
    state.counters["allocs_per_save"] =
        AllocationsAreCounted() ? static_cast<double>(allocations) / static_cast<double>(state.iterations())
                                : -1.0;
}
BENCHMARK(BM_FlushAfterAChange)->Unit(benchmark::kMicrosecond);

// Every other frame: nothing changed, nothing is written.
void BM_FlushIfDirtyWhenClean(benchmark::State& state) {
    ScratchFolder folder;
    engine::FileSettingsStore store(folder.Path());
    FillLikeTheGame(store);
    store.Flush();
    for (auto _ : state) {
        store.SetInt("PlayerPrefs_CurrLevel", 0);  // the value it already holds
        benchmark::DoNotOptimize(store.FlushIfDirty());
    }
}
BENCHMARK(BM_FlushIfDirtyWhenClean);

void BM_LoadAtStartUp(benchmark::State& state) {
    ScratchFolder folder;
    {
        engine::FileSettingsStore store(folder.Path());
        FillLikeTheGame(store);
        store.Flush();
    }
    for (auto _ : state) {
        engine::FileSettingsStore store(folder.Path());
        benchmark::DoNotOptimize(store.GetInt("PlayerPrefs_CurrLevel"));
    }
}
BENCHMARK(BM_LoadAtStartUp)->Unit(benchmark::kMicrosecond);

}  // namespace
