#pragma once
// Prefs: the game's static door to the engine's persistent settings store, bound once when the scene is
// assembled. Game code reads and writes its keys through it (PlayerPrefsManger and every owner of its own
// keys). Unbound, reads give the defaults and writes are dropped, so code that runs without a scene (tools,
// unit tests of pure rules) stays harmless.
#include <string>
#include <string_view>

namespace engine {
class SettingsStore;
}

class Prefs {
public:
    static void Bind(engine::SettingsStore* store) { store_ = store; }
    static engine::SettingsStore* Bound() { return store_; }

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

private:
    inline static engine::SettingsStore* store_ = nullptr;
};
