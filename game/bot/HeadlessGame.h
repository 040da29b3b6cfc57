#pragma once
// HeadlessGame: the whole game without window or sound, set up the way a headless run of the ringfall
// command sets it up (assets, settings in a data folder, input, a silent audio device, the game's prefabs,
// the game scene). The bot and the benchmarks play through it, one frame of 1/60 s at a time.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/FileSettingsStore.h"
#include "engine/io/Resources.h"
#include "engine/io/SystemInfo.h"
#include "game/core/TraceConnection.h"
#include "game/scene/GameAssets.h"
#include "game/scene/GameSession.h"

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
    };

    explicit HeadlessGame(const Options& options);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::Scene& scene() { return *scene_; }
    engine::Input& input() { return input_; }
    GameAssets& assets() { return assets_; }
    // One frame of 1/60 s. False when the settings could not be saved.
    bool Frame();

private:
    engine::Resources resources_;
    engine::FileSettingsStore settings_;
    engine::SystemInfo systemInfo_;
    engine::Input input_;
    engine::NullAudioDevice audio_;
    GameAssets assets_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<TraceConnection> traceConnection_;
    engine::Trace* trace_ = nullptr;
};
