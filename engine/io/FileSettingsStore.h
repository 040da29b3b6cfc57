#pragma once
// FileSettingsStore: the settings store of the desktop and headless game, kept in one file in the data
// folder. Every flush replaces the file whole (see AtomicFile), so a crash at any moment leaves either the
// previous save or the new one. The text form is SettingsFormat's.
//
// A store made with Saves::InTheBackground writes the frame loop's saves (FlushIfDirty) on a thread of
// its own (BackgroundFileWriter): the game thread only encodes the text. Flush still returns once the
// file is written, after any background save.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/AtomicFile.h"
#include "engine/io/BackgroundFileWriter.h"
#include "engine/io/MemorySettingsStore.h"

namespace engine {

class FileSettingsStore : public MemorySettingsStore {
public:
    static constexpr const char* kFileName = "settings.txt";
    enum class Saves { OnTheCallersThread, InTheBackground };

    // Loads <folder>/settings.txt; the folder must exist (see DataDir). A missing file is a fresh start.
    // A damaged file is moved aside to settings.damaged-<UTC time> in the same folder, an error naming
    // both files is logged, and the store starts empty, so every key reads as its default. A file that is
    // there but cannot be read (no permission, a folder in its place, a read error) is not damaged: it is
    // left where it is, ReadError() says why, and the store never writes, so the game must not play on it.
    explicit FileSettingsStore(std::filesystem::path folder, Saves saves = Saves::OnTheCallersThread);

    // The file and why it could not be read; empty when it was read or is missing.
    const std::string& ReadError() const { return readError_; }

    const std::filesystem::path& Path() const { return file_.Path(); }
    // Where a damaged file was moved at load; empty when none was.
    const std::filesystem::path& SetAsidePath() const { return setAside_; }
    // Files written since construction; waits for a background save first.
    int WriteCount();

protected:
    // A failed write is logged once, not every frame while it keeps failing; the store stays dirty, so
    // the next frame tries again. The text is encoded into a buffer kept from save to save, so a save
    // allocates only when the text outgrows every earlier one.
    bool Persist(const SettingsEntries& entries) override;
    // In the background when the store was made so; the failure of an earlier background save is told
    // (and the store stays dirty, so the next frame saves again).
    bool PersistSoon(const SettingsEntries& entries) override;
    bool WantsRetry() override { return background_ && background_->HasUntoldError(); }

private:
    void Load();
    void SetAside(const std::string& reason);
    bool Report(const std::string& error);

    AtomicFile file_;
    std::string encoded_;
    std::filesystem::path setAside_;
    std::string readError_;
    int writeCount_ = 0;  // on the caller's thread
    bool failing_ = false;
    std::unique_ptr<BackgroundFileWriter> background_;  // last: its destructor writes what waits
};

}  // namespace engine
