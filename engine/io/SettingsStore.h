#pragma once
// SettingsStore: the persistent key-value store (ints, floats, short texts) that keeps the player's progress.
//
// Values live in memory; a write marks the store dirty and the frame loop calls FlushIfDirty() once per
// frame (and Flush() on quit). What a flush writes, and how it survives a crash, is up to the backend:
// see FileSettingsStore (desktop, headless) and the browser store.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
public:
    // Called after every successful Set*/DeleteKey with the key and the value as text ("" after a delete).
    using WriteObserver = std::function<void(std::string_view key, std::string_view value)>;

    virtual ~SettingsStore() = default;

    // A key stored with another type reads as the default.
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Writes the store out now and returns once it is written (quitting, pausing). Returns false (and
    // logs) when it could not be written.
    virtual bool Flush() = 0;
    // The frame loop's save: writes only when something changed since the last flush, and a backend may
    // finish the write in the background. A write that failed there is told by the next call.
    virtual bool FlushIfDirty() = 0;

    void SetWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

protected:
    void NotifyWrite(std::string_view key, std::string_view value) const {
        if (observer_) observer_(key, value);
    }

private:
    WriteObserver observer_;
};

}  // namespace engine
