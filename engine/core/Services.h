#pragma once
// Services: the engine facilities a scene's behaviours reach through scene().services(). The app fills in
// what exists (a headless run has no audio device and a null renderer); each pointer may be null.
#include <cstdint>
#include <functional>

namespace engine {

class Resources;
class SettingsStore;
class Input;
class AudioDevice;
class PrefabLibrary;
class SystemInfo;
class Trace;

struct Services {
    const Resources* resources = nullptr;
    SettingsStore* settings = nullptr;
    Input* input = nullptr;
    AudioDevice* audio = nullptr;
    PrefabLibrary* prefabs = nullptr;
    const SystemInfo* systemInfo = nullptr;
    Trace* trace = nullptr;  // the run's trace; the app always gives one (a null trace without --trace)
    // The wall clock in seconds since the epoch. Headless runs give a simulated one so they stay
    // reproducible; when empty, the system clock.
    std::function<int64_t()> wallClock;
};

}  // namespace engine
