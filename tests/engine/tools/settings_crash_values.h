#pragma once
// What the settings crash writer stores for save number n, and a check that a store holds exactly the
// values of one save. Shared by the writer and the crash test, so both agree on every key.
#include <string>

#include "engine/io/SettingsStore.h"

namespace crashvalues {

constexpr int kExtraKeys = 16;

// Tricky on purpose (newline, '=', quotes, backslash, Chinese), and of a length that changes from save to
// save, so a file cut at any point or mixed from two saves cannot pass for a whole one.
inline std::string Text(int n) {
    std::string text = "save " + std::to_string(n) + "\n关卡 = \"" + std::to_string(n) + "\" \\ 最大:";
    text.append(static_cast<size_t>((n * 37) % 2000), static_cast<char>('a' + n % 26));
    return text;
}

inline void Store(engine::SettingsStore& store, int n) {
    store.SetInt("counter", n);
    store.SetFloat("half", static_cast<float>(n) * 0.5f);
    store.SetString("text", Text(n));
    for (int i = 0; i < kExtraKeys; ++i) store.SetInt("extra" + std::to_string(i), n + i);
}

// True when every key holds the value of save `n` (n = 0: a store that was never saved holds nothing).
inline bool HoldsSave(const engine::SettingsStore& store, int n) {
    if (n == 0) return !store.HasKey("counter") && !store.HasKey("text");
    if (store.GetInt("counter", -1) != n) return false;
    if (store.GetFloat("half", -1.0f) != static_cast<float>(n) * 0.5f) return false;
    if (store.GetString("text") != Text(n)) return false;
    for (int i = 0; i < kExtraKeys; ++i) {
        if (store.GetInt("extra" + std::to_string(i), -1) != n + i) return false;
    }
    return true;
}

}  // namespace crashvalues
