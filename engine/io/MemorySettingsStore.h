#pragma once
// MemorySettingsStore: a settings store that keeps its entries in memory only. Tests use it as it is; the
// file and browser stores derive from it and write the entries out in Persist().
#include "engine/io/SettingsFormat.h"
#include "engine/io/SettingsStore.h"

namespace engine {

class MemorySettingsStore : public SettingsStore {
public:
    MemorySettingsStore() = default;
    explicit MemorySettingsStore(SettingsEntries entries) : entries_(std::move(entries)) {}

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    bool HasKey(std::string_view key) const override;

    // Setting the value a key already holds (same type, same bits) notifies the observer but leaves the
    // store clean, so the frame loop writes nothing.
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    // Notifies the observer once per removed key.
    void DeleteAll() override;

    bool Flush() final;
    bool FlushIfDirty() final;

    // True when something changed since the last successful flush.
    bool IsDirty() const { return dirty_; }
    const SettingsEntries& Entries() const { return entries_; }

protected:
    // Writes the entries out; the store stays dirty when this fails. The memory store has nowhere to write.
    virtual bool Persist(const SettingsEntries& entries);
    // The same for FlushIfDirty, which may return before the write ends; by default it is Persist.
    virtual bool PersistSoon(const SettingsEntries& entries) { return Persist(entries); }
    // True when a save that FlushIfDirty handed over failed afterwards, so the next one must save even
    // though nothing changed since.
    virtual bool WantsRetry() { return false; }
    // Replaces every entry without marking the store dirty: for loading what was persisted.
    void LoadEntries(SettingsEntries entries) { entries_ = std::move(entries); }

private:
    void Set(std::string_view key, SettingsValue value);

    SettingsEntries entries_;
    bool dirty_ = false;
};

}  // namespace engine
