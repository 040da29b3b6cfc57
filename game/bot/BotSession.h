#pragma once
// BotSession: `ringfall bot`. By default one session of play, as a player would have it: one data folder,
// the levels one after the other with the progress carried on, every screen on the way (the tip mask, the
// fail screen's continue or restart, the success screen's next level) played through taps. With `fresh`,
// each level is played once from a fresh data folder and ends at its first death or its win, to prove the
// levels can be won. Either way one line per level and a summary.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "game/bot/HeadlessGame.h"
#include "game/bot/PlayerSkill.h"
#include "game/core/SwitchSettings.h"
#include "game/ui/lang/Language.h"

namespace engine {
class Input;
class Scene;
class Trace;
}  // namespace engine

struct BotLevelResult {
    int level = 0;
    bool won = false;
    int frames = 0;
    int bounces = 0;
    int smashes = 0;
    int deaths = 0;
    int continues = 0;  // runs that went on after a death
    int restarts = 0;
    int tries = 1;  // runs played (a fresh sweep with several tries)
    // Why the level's game could not be played or its progress kept (the settings could not be read or
    // saved, the level cannot start); empty when all went well.
    std::string problem;
};

struct BotOptions {
    enum class Continue { Always, Never };

    int firstLevel = 1;
    int lastLevel = 1;
    uint64_t seed = 1;
    std::filesystem::path assets = "assets";
    std::optional<std::filesystem::path> dataDir;  // the session's folder; none: a scratch folder
    bool fresh = false;
    int tries = 1;  // with `fresh`: runs of a level, each a new game, until one is won
    PlayerSkill::Level skill = PlayerSkill::Level::Expert;
    Continue continues = Continue::Always;  // on the fail screen, when a video is offered
    int mistakes = 0;                       // deaths the bot looks for on purpose
    bool devHost = false;                   // the dev host's simulated ads; otherwise no host
    bool typeA = true;
    int maxFramesPerLevel = 60 * 600;       // ten minutes of play for one level
    engine::Trace* trace = nullptr;         // the whole session (or every level's run) goes to it when set
    int maxFrames = 0;                      // frames the bot plays in all before it stops; 0: no limit
    Language language = Language::English;  // of the screens' texts
    int screenWidth = 1080;                 // the screen the game lays its UI out for, in pixels
    int screenHeight = 1920;
    // Called with the game of the last frame the bot played, before it is taken down (the screenshot);
    // a false answer makes the bot's exit status 1.
    std::function<bool(engine::Scene&, const engine::Input&)> lastFrame;
    SwitchSettings switches;
    ThemeType theme = ThemeType::piano;  // the look of the game scene
    // Start in the theme pick scene: tap the football button when `theme` is football01, else the
    // basketball one, then play; the levels are played in the theme picked.
    bool themePick = false;
    int endlessRings = 0;  // more than 0: one endless run until this many rings are passed
    // Heap allocations so far, when the program counts them (the endless run reports them).
    std::function<long long()> allocationCount;
};

// The headless game the bot plays on, starting at `level` (0: the stored one).
HeadlessGame::Options BotGameOptions(const BotOptions& options, const std::filesystem::path& data, int level);
// The seed of a level's try: the options' seed for the first, others drawn from it.
uint64_t TrySeed(uint64_t seed, int attempt);
// Plays one level from a fresh data folder under `scratch`, until its first death or its win; up to the
// options' `tries` times, each a new game, until it is won. The result sums the tries.
BotLevelResult PlayLevelWithBot(int level, const BotOptions& options, const std::filesystem::path& scratch);
// Plays the options' levels, writes the report to `out`; returns 0 when every level was won and all
// progress was saved, 1 otherwise. The data folder is prepared as a play run's is (made when missing); one
// that cannot be used, a settings file that cannot be read and a save that fails are errors on stderr.
int RunBot(const BotOptions& options, std::ostream& out);
// Reads "A-B" or "A" into the options; false with a message when the text is not a level range.
bool ParseLevelRange(const std::string& text, BotOptions& options, std::string& error);
