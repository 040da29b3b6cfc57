#pragma once
// WebSettingsStore: the settings store of the browser game, kept in the page's localStorage under one key,
// so progress survives a reload and a closed tab. The value is SettingsFormat's text, one character per
// byte (codes 0 to 255), which keeps every byte of every key and value as it was.
//
// localStorage.setItem replaces the value whole, so the stored text is always a complete save. A damaged
// text is copied aside to "<key>.damaged-<UTC time>" and the store starts empty, so every key reads as
// its default; when even the copy cannot be made, the damaged text is left alone and nothing is saved
// over it while the page runs. When the browser refuses to store anything (storage full, or disabled),
// the game plays on from memory, the store stays dirty and the next frame tries again.
#include <string>

#include "engine/io/MemorySettingsStore.h"

namespace engine {

class WebSettingsStore : public MemorySettingsStore {
public:
    static constexpr const char* kStorageKey = "ringfall-settings";

    explicit WebSettingsStore(std::string storageKey = kStorageKey);

    const std::string& StorageKey() const { return key_; }
    // The key a damaged text was copied to at load; empty when none was.
    const std::string& SetAsideKey() const { return setAside_; }
    // Saves written since construction.
    int WriteCount() const { return writeCount_; }

protected:
    bool Persist(const SettingsEntries& entries) override;

private:
    void Load();
    void SetAside(const std::string& text, const std::string& reason);

    std::string key_;
    std::string setAside_;
    std::string encoded_;  // the text of the last save, its buffer kept for the next
    int writeCount_ = 0;
    bool keepsDamaged_ = false;  // the damaged text could not be copied aside: never write over it
    bool failing_ = false;
};

}  // namespace engine
