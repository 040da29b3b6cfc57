#pragma once
// HeadlessGame: the whole game without window or sound, on the same set-up as a headless run of the
// ringfall command (GameInstance): assets, settings in a data folder, input, the host, the simulated
// calendar, the game scene. The bot and the benchmarks play through it, one frame of 1/60 s at a time.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/FileSettingsStore.h"
#include "engine/io/Resources.h"
#include "engine/io/SystemInfo.h"
#include "game/core/SwitchSettings.h"
#include "game/scene/GameInstance.h"
#include "game/services/Host.h"

namespace engine {
class Trace;
}

class HeadlessGame {
public:
    struct Options {
        std::filesystem::path assets = "assets";
        std::filesystem::path dataDir;
        uint64_t seed = 1;
        int startLevel = 0;  // 0: the stored level
        engine::Trace* trace = nullptr;
        bool devHost = false;  // the dev host's simulated ads; otherwise no host
        bool typeA = true;     // the A/B group the dev host reports
        Language language = Language::English;
        SwitchSettings switches;
        ThemeType theme = ThemeType::piano;
        bool themePick = false;  // the theme pick scene instead of the game's
    };

    explicit HeadlessGame(const Options& options);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::Scene& scene() { return game_->scene(); }
    engine::Input& input() { return input_; }
    GameAssets& assets() { return game_->assets(); }
    // One frame of 1/60 s. False when the settings could not be saved.
    bool Frame();
    // The settings file and why it could not be read; empty when it was read or is missing. A game on a
    // store that could not be read must not be played: nothing it does can be saved.
    const std::string& SettingsReadError() const { return settings_.ReadError(); }
    // Ends the game's run and saves the settings; false when they could not be saved. The destructor
    // does it when it has not been done.
    bool Finish();

private:
    engine::Resources resources_;
    engine::FileSettingsStore settings_;
    engine::SystemInfo systemInfo_;
    engine::Input input_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<GameInstance> game_;
    bool finished_ = false;
};
