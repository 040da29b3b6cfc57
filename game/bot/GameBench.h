#pragma once
// GameBench: `ringfall bench`: whole-game figures, headless: a bot-played level's simulation speed as a
// multiple of real time, the tower build time at a run start, the peak number of pooled objects per pool,
// and heap allocations per frame of play. The level is played twice in one game. The first play counts
// from the frame the first rings and effects exist; it still grows what grows once (the sound players,
// one per sound that overlaps more than ever before; lists at their longest; settings keys written for the
// first time). The second play, reached through the success screen's next-level button with the stored
// level set back, is the steady state and counts from its first frame. The frame that ends a run (screens
// open, progress is written) is not play. Times of play are the game thread's processor time, the bot's
// own thinking counted apart from the game's; the heap is what the game holds (headless: no driver).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>

#include "game/core/SwitchSettings.h"
#include "game/theme/ThemeType.h"

struct GameBenchOptions {
    int level = 20;
    uint64_t seed = 1;
    std::filesystem::path assets = "assets";
    // The progress folder the game plays on (kept afterwards); none: a fresh one of its own, removed after.
    std::optional<std::filesystem::path> dataDir;
    int warmupFrames = 120;  // frames before allocations are counted: the first rings and effects exist
    // Heap allocations so far, when the program counts them (engine/core/AllocationStats.h: ringfall_bench
    // does, the game's own program does not).
    std::function<long long()> allocationCount;
    SwitchSettings switches;
    ThemeType theme = ThemeType::piano;
};

// Runs the figures and writes them to `out`; returns 0 when the bot won the level.
int RunGameBench(const GameBenchOptions& options, std::ostream& out);
