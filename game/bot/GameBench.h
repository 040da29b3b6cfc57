#pragma once
// GameBench: `ringfall bench`: whole-game figures, headless: a bot-played level's simulation speed as a
// multiple of real time, heap allocations per frame of play once the first rings exist (the frame that ends
// the run, where screens open and progress is written, is not play), the tower build time at a run start,
// and the peak number of pooled objects per pool.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>

struct GameBenchOptions {
    int level = 20;
    uint64_t seed = 1;
    std::filesystem::path assets = "assets";
    int warmupFrames = 120;  // frames before allocations are counted: the first rings and effects exist
    // Heap allocations so far; the ringfall program counts them with its own operator new.
    std::function<long long()> allocationCount;
};

// Runs the figures and writes them to `out`; returns 0 when the bot won the level.
int RunGameBench(const GameBenchOptions& options, std::ostream& out);
