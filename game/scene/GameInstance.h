#pragma once
// GameInstance: the game scene on the services a program gives it, wired one way for every program that
// runs the game: the desktop window, a headless run, the bot and the benchmarks (and the browser). It
// fills the scene's services, binds the host and the prefs, connects the trace, builds the scene, and
// takes it all down again in the one order that is safe: the scene first (its objects still write prefs and
// stop their sounds on the way out), then the prefs, the trace's clock and the host.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Scene.h"
#include "game/core/SwitchSettings.h"
#include "game/scene/GameAssets.h"
#include "game/theme/ThemeType.h"
#include "game/ui/lang/Language.h"

namespace engine {
class AudioDevice;
class Input;
class Resources;
class SettingsStore;
class SystemInfo;
class Trace;
}  // namespace engine
class GameSession;
class Host;
class TraceConnection;

struct GameServices {
    const engine::Resources* resources = nullptr;  // required, as are the settings and the input
    engine::SettingsStore* settings = nullptr;
    engine::Input* input = nullptr;
    const engine::SystemInfo* systemInfo = nullptr;
    engine::AudioDevice* audio = nullptr;  // none: a silent device of the instance's own
    engine::Trace* trace = nullptr;        // none: nothing is traced
    Host* host = nullptr;                  // none: the bridge's fallback answers
    // A headless run's calendar starts at a fixed moment (calendarStart, by default SimulatedCalendar's)
    // and moves with its frames, so a run is the same every time, and a script may set it
    // (SimulatedCalendar); a recorded run's starts at the real moment the recording names. The host's
    // server time follows it. Otherwise the system clock is the wall clock.
    bool simulatedCalendar = false;
    int64_t calendarStart = 0;  // 0: SimulatedCalendar::kEpoch
    uint64_t seed = 1;
    Language language = Language::English;  // of the texts the player reads (Lang)
    SwitchSettings switches;                // feature switches set for this launch
    ThemeType theme = ThemeType::piano;     // the look of the game scene
    bool themePick = false;                 // build the theme pick scene (ChangeScene) instead of the game's
};

class GameInstance {
public:
    explicit GameInstance(const GameServices& services);
    ~GameInstance();
    GameInstance(const GameInstance&) = delete;
    GameInstance& operator=(const GameInstance&) = delete;

    engine::Scene& scene() { return *scene_; }
    // The scene to go on with once this one has ended: after a theme pick whose play button was taken,
    // the game scene in the theme picked, on the same services; otherwise none.
    std::optional<GameServices> NextScene();
    GameAssets& assets() { return assets_; }
    // The window or the page is left (false) or back (true): the host is told, and the screen marks the
    // pause. The loops call it as they pause and go on.
    void OnFocus(bool focused);

private:
    GameServices services_;
    engine::Trace* trace_;
    std::unique_ptr<TraceConnection> connection_;
    // The silent device and the assets outlive the scene: its sound players stop on the device and its
    // objects let go of their meshes as it is torn down.
    engine::NullAudioDevice silent_;
    GameAssets assets_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<GameSession> session_;
};

// The host a program runs with: the dev host (simulated ads, analytics to `analytics.jsonl` in the data
// folder) or none.
std::unique_ptr<Host> MakeGameHost(bool dev, bool typeA, const std::filesystem::path& dataDir);
