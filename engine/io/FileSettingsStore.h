#pragma once
// FileSettingsStore: the settings store of the desktop and headless game, kept in one file in the data
// folder. Every flush replaces the file whole (see AtomicFile), so a crash at any moment leaves either the
// previous save or the new one. The text form is SettingsFormat's.
#include <filesystem>
#include <string>

#include "engine/io/AtomicFile.h"
#include "engine/io/MemorySettingsStore.h"

namespace engine {

class FileSettingsStore : public MemorySettingsStore {
public:
    static constexpr const char* kFileName = "settings.txt";

    // Loads <folder>/settings.txt; the folder must exist (see DataDir). A missing file is a fresh start.
    // A damaged file is moved aside to settings.damaged-<UTC time> in the same folder, an error naming
    // both files is logged, and the store starts empty, so every key reads as its default. A file that is
    // there but cannot be read (no permission, a folder in its place, a read error) is not damaged: it is
    // left where it is, ReadError() says why, and the store never writes, so the game must not play on it.
    explicit FileSettingsStore(std::filesystem::path folder);

    // The file and why it could not be read; empty when it was read or is missing.
    const std::string& ReadError() const { return readError_; }

    const std::filesystem::path& Path() const { return file_.Path(); }
    // Where a damaged file was moved at load; empty when none was.
    const std::filesystem::path& SetAsidePath() const { return setAside_; }
    // Files written since construction.
    int WriteCount() const { return writeCount_; }

protected:
    // A failed write is logged once, not every frame while it keeps failing; the store stays dirty, so
    // the next frame tries again. The text is encoded into a buffer kept from save to save, so a save
    // allocates only when the text outgrows every earlier one.
    bool Persist(const SettingsEntries& entries) override;

private:
    void Load();
    void SetAside(const std::string& reason);

    AtomicFile file_;
    std::string encoded_;
    std::filesystem::path setAside_;
    std::string readError_;
    int writeCount_ = 0;
    bool failing_ = false;
};

}  // namespace engine
