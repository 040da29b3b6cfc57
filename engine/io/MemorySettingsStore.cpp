/*
 * Keeps typed settings in a map and tracks in dirty_ whether they still have to be saved. The
 * typed setters funnel into Set, which raises the flag only on a real change but notifies on every
 * call. Flush and FlushIfDirty hand the whole map to the virtual Persist and PersistSoon, and
 * lower the flag only when those return true.
 */
#include "engine/io/MemorySettingsStore.h"

namespace engine {

int MemorySettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = entries_.find(key);
    // The stored type must match, with no conversion: after SetInt(key, 3), GetFloat(key) gives
    // its default although HasKey is true.
    if (it == entries_.end() || !std::holds_alternative<int>(it->second)) return defaultValue;
    return std::get<int>(it->second);
}

float MemorySettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = entries_.find(key);
    if (it == entries_.end() || !std::holds_alternative<float>(it->second)) return defaultValue;
    return std::get<float>(it->second);
}

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = entries_.find(key);
    if (it == entries_.end() || !std::holds_alternative<std::string>(it->second))
        return std::string(defaultValue);
    return std::get<std::string>(it->second);
}

bool MemorySettingsStore::HasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

void MemorySettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void MemorySettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void MemorySettingsStore::Set(std::string_view key, SettingsValue value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        it = entries_.emplace(std::string(key), std::move(value)).first;
        dirty_ = true;
    } else if (!SameSettingsValue(it->second, value)) {
        it->second = std::move(value);
        dirty_ = true;
    }
    // A text is passed as it stands rather than copied.
    if (const auto* text = std::get_if<std::string>(&it->second)) return NotifyWrite(key, *text);
    // Read back from the entry, because `value` may have been moved from above.
    NotifyWrite(key, SettingsValueText(it->second));
}

void MemorySettingsStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        entries_.erase(it);
        dirty_ = true;
    }
    NotifyWrite(key, "");
}

void MemorySettingsStore::DeleteAll() {
    // The map is emptied before the first notification, so the loop walks a private copy that
    // nothing called from NotifyWrite can change.
    SettingsEntries removed = std::move(entries_);
    entries_.clear();
    if (!removed.empty()) dirty_ = true;
    for (const auto& entry : removed) NotifyWrite(entry.first, "");
}

bool MemorySettingsStore::Flush() {
    if (!Persist(entries_)) return false;
    dirty_ = false;
    return true;
}

bool MemorySettingsStore::FlushIfDirty() {
    if (!dirty_ && !WantsRetry()) return true;
    if (!PersistSoon(entries_)) {
        // With WantsRetry true this point can be reached while dirty_ is false, so a refused save
        // has to raise the flag itself.
        dirty_ = true;  // what is on disk is not the newest state
        return false;
    }
    dirty_ = false;
    return true;
}

bool MemorySettingsStore::Persist(const SettingsEntries&) {
    return true;
}

}  // namespace engine
