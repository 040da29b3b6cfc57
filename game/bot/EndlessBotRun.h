#pragma once
// EndlessBotRun: `ringfall bot --endless RINGS`: the bot plays one endless run, entered the way a player
// enters it (the HUD's game-type switch), until RINGS rings are passed or the run ends: a death with no
// continue left, answered by the fail screen's restart. It reports the rings passed, the deaths, the
// score and the frames, the wall time, the peak size of every pool and, when the program counts them,
// the game's heap allocations per frame once the run is warm.
#include <iosfwd>

#include "game/bot/BotSession.h"
#include "game/bot/PoolPeaks.h"

struct EndlessRunResult {
    int ringsPassed = 0;
    int deaths = 0;
    int continues = 0;
    int score = 0;
    int frames = 0;
    bool reached = false;          // the rings asked for were passed
    bool lastFrameFailed = false;  // the options' last-frame hook (the screenshot) said no
    double wallSeconds = 0.0;
    PoolPeaks pools;
    // Heap allocations of the game (the bot's own thinking left out) in the frames after the warm-up.
    long long allocations = 0;
    int countedFrames = 0;
};

// Plays the run on a game over `data`; `warmRings` is where the allocation count starts.
EndlessRunResult PlayEndlessRun(const BotOptions& options, const std::filesystem::path& data, int warmRings);
// Plays and reports; returns 0 when the rings asked for were passed.
int RunEndlessBot(const BotOptions& options, std::ostream& out);
