#pragma once
// BotSession: `ringfall bot`: plays story levels with the autoplayer, each from a fresh data folder, and
// reports one line per level and a summary.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace engine {
class Trace;
}

struct BotLevelResult {
    int level = 0;
    bool won = false;
    int frames = 0;
    int bounces = 0;
    int smashes = 0;
};

struct BotOptions {
    int firstLevel = 1;
    int lastLevel = 1;
    uint64_t seed = 1;
    std::filesystem::path assets = "assets";
    int maxFramesPerLevel = 60 * 240;  // four minutes of play
    engine::Trace* trace = nullptr;    // every level's run goes to it when set
};

// Plays one level from a fresh data folder under `scratch`.
BotLevelResult PlayLevelWithBot(int level, const BotOptions& options, const std::filesystem::path& scratch);
// Plays every level of the options, writes the report to `out`; returns 0 when every level was won.
int RunBot(const BotOptions& options, std::ostream& out);
// Reads "A-B" or "A" into the options; false with a message when the text is not a level range.
bool ParseLevelRange(const std::string& text, BotOptions& options, std::string& error);
