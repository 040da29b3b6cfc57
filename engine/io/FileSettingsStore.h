#pragma once
// FileSettingsStore: the settings store of the desktop and headless game, kept in one file in the data
// folder. Every flush replaces the file whole (see AtomicFile), so a crash at any moment leaves either the
// previous save or the new one. The text form is SettingsFormat's.
#include <filesystem>

#include "engine/io/MemorySettingsStore.h"

namespace engine {

class FileSettingsStore : public MemorySettingsStore {
public:
    static constexpr const char* kFileName = "settings.txt";

    // Loads <folder>/settings.txt; the folder must exist (see DataDir). A missing file is a fresh start.
    // A damaged or unreadable file is moved aside to settings.damaged-<UTC time> in the same folder, an
    // error naming both files is logged, and the store starts empty, so every key reads as its default.
    explicit FileSettingsStore(std::filesystem::path folder);

    const std::filesystem::path& Path() const { return path_; }
    // Where a damaged file was moved at load; empty when none was.
    const std::filesystem::path& SetAsidePath() const { return setAside_; }
    // Files written since construction.
    int WriteCount() const { return writeCount_; }

protected:
    // A failed write is logged once, not every frame while it keeps failing; the store stays dirty, so
    // the next frame tries again.
    bool Persist(const SettingsEntries& entries) override;

private:
    void Load();
    void SetAside(const std::string& reason);

    std::filesystem::path path_;
    std::filesystem::path temporary_;
    std::filesystem::path setAside_;
    int writeCount_ = 0;
    bool failing_ = false;
};

}  // namespace engine
