#include "engine/io/FileSettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/SettingsFormat.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Far above any real store (a few kilobytes); a bigger file is not ours.
constexpr off_t kMaxFileSize = 64 << 20;

struct ReadResult {
    bool missing = false;
    std::optional<std::string> bytes;  // none when the file could not be read
    std::string error;
    bool unreadable = false;  // the file is there but cannot be read: not damaged, just out of reach
};

ReadResult ReadFile(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return {true, std::nullopt, {}, false};
        return {false, std::nullopt, std::string("cannot open it: ") + std::strerror(errno), true};
    }
    ReadResult result;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.error = std::string("cannot look at it: ") + std::strerror(errno);
        result.unreadable = true;
    } else if (!S_ISREG(info.st_mode)) {
        result.error = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
        result.unreadable = true;
    } else if (info.st_size > kMaxFileSize) {
        result.error = "too large (" + std::to_string(info.st_size) + " bytes)";
    } else {
        std::string bytes;
        char buffer[16384];
        ssize_t n = 0;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
            if (n > 0) bytes.append(buffer, static_cast<size_t>(n));
        }
        if (n < 0) {
            result.error = std::string("read failed: ") + std::strerror(errno);
            result.unreadable = true;
        } else {
            result.bytes = std::move(bytes);
        }
    }
    ::close(fd);
    return result;
}

// settings.damaged-<time>, with -2, -3, … when a file of that name is already there.
fs::path FreeSetAsideName(const fs::path& folder) {
    std::string base = "settings.damaged-" + UtcStamp();
    fs::path candidate = folder / base;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(candidate, ec)) && n < 10000; ++n) {
        candidate = folder / (base + "-" + std::to_string(n));
    }
    return candidate;
}

}  // namespace

FileSettingsStore::FileSettingsStore(fs::path folder, Saves saves) : file_(folder / kFileName) {
    Load();
    if (saves == Saves::InTheBackground) background_ = std::make_unique<BackgroundFileWriter>(file_);
}

int FileSettingsStore::WriteCount() {
    return writeCount_ + (background_ ? background_->WriteCount() : 0);
}

void FileSettingsStore::Load() {
    ReadResult file = ReadFile(Path());
    if (file.missing) return;
    if (file.unreadable) {
        // Setting it aside would start the progress again; saving over it would lose it. It is left as it
        // is, and the game is not to play on this store.
        readError_ = Path().string() + ": " + file.error;
        Log::Error("Settings file " + readError_ + "; it is left as it is and nothing is saved over it");
        return;
    }
    if (!file.bytes) return SetAside(file.error);
    DecodedSettings decoded = DecodeSettings(*file.bytes);
    if (!decoded.entries) return SetAside(decoded.error);
    LoadEntries(std::move(*decoded.entries));
}

void FileSettingsStore::SetAside(const std::string& reason) {
    fs::path target = FreeSetAsideName(Path().parent_path());
    std::string what = "Settings file " + Path().string() + " is damaged (" + reason + ")";
    if (std::rename(Path().c_str(), target.c_str()) != 0) {
        Log::Error(what + " and could not be moved aside (" + std::strerror(errno) +
                   "); starting from defaults");
        return;
    }
    setAside_ = target;
    Log::Error(what + "; moved it to " + target.string() + " and starting from defaults");
}

// Logs a failed save once while saves keep failing, and the first one that works again.
bool FileSettingsStore::Report(const std::string& error) {
    if (!error.empty()) {
        if (!failing_)
            Log::Error("Settings: could not save " + Path().string() + ": " + error + "; will retry");
        failing_ = true;
        return false;
    }
    if (failing_) Log::Info("Settings: saved " + Path().string() + " again");
    failing_ = false;
    return true;
}

bool FileSettingsStore::Persist(const SettingsEntries& entries) {
    if (!readError_.empty()) return false;  // never over a file that may hold the player's progress
    // A background save still on its way must not land after this one.
    if (background_) background_->Wait();
    EncodeSettingsInto(entries, encoded_);
    if (!Report(file_.Write(encoded_))) return false;
    ++writeCount_;
    return true;
}

bool FileSettingsStore::PersistSoon(const SettingsEntries& entries) {
    if (!background_) return Persist(entries);
    if (!readError_.empty()) return false;
    EncodeSettingsInto(entries, encoded_);
    // The text goes to the writer now even when an earlier save failed: it is the newest state.
    const std::string error = background_->Submit(encoded_);
    if (!error.empty()) return Report(error);
    // Saves were failing: say they work again only once one has been written.
    if (failing_ && background_->LastWriteWorked()) Report("");
    return true;
}

}  // namespace engine
