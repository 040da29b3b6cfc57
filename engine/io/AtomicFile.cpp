#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace engine {
namespace {

std::string Failure(std::string_view step, const std::filesystem::path& path) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = EIO;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool SyncFd(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

// Without this the rename may not survive a power cut. It is done as well as the system allows: some file
// systems cannot sync a folder, and a folder we may write but not read cannot be opened. The new file is in
// place by then, so failing here would only make the caller write the same bytes again.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    SyncFd(fd);
    ::close(fd);
}

std::string WriteTemporary(const std::filesystem::path& temporary, std::string_view bytes) {
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Failure("create", temporary);
    std::string error;
    if (!WriteAll(fd, bytes)) {
        error = Failure("write", temporary);
    } else if (!SyncFd(fd)) {
        error = Failure("fsync", temporary);
    }
    if (::close(fd) != 0 && error.empty()) error = Failure("close", temporary);
    return error;
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path path)
    : path_(std::move(path)), temporary_(path_.string() + ".tmp"), folder_(path_.parent_path()) {
    if (folder_.empty()) folder_ = ".";
}

std::string AtomicFile::Write(std::string_view bytes) const {
    std::string error = WriteTemporary(temporary_, bytes);
    if (error.empty() && std::rename(temporary_.c_str(), path_.c_str()) != 0) {
        error = Failure("rename " + temporary_.string() + " to", path_);
    }
    if (!error.empty()) {
        ::unlink(temporary_.c_str());
        return error;
    }
    SyncFolder(folder_);
    return {};
}

}  // namespace engine
