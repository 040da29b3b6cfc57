#pragma once
// BackgroundFileWriter: replaces one file's contents (through AtomicFile, so just as crash-safe) on a
// thread of its own, so that a save's writes and fsyncs never hold up a frame.
//
// The caller hands texts over with Submit. Only the newest one matters: a text handed over while an
// older one still waits takes its place, and the older is never written. Submit swaps buffers with the
// writer instead of copying, so once both buffers have grown to a save's size handing one over
// allocates nothing. What became of a write is told on the caller's thread: Submit returns the error
// of a write that failed since the last call, and Wait blocks until everything handed over is on disk
// (or has failed) and returns the error of the last write.
//
// The destructor writes what still waits and then stops the thread.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "engine/io/AtomicFile.h"

namespace engine {

class BackgroundFileWriter {
public:
    explicit BackgroundFileWriter(AtomicFile file);
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    // Hands `bytes` over to be written and gives the caller an older buffer back in its place (its
    // contents are unspecified). Returns the error of a write that failed since the last Submit or
    // Wait, or "".
    std::string Submit(std::string& bytes);
    // Waits until nothing waits or is being written. Returns the error of the last write (which counts
    // as told), or "" when it succeeded or nothing was ever written.
    std::string Wait();
    // True when a write failed since the caller was last told.
    bool HasUntoldError();
    // Files written since construction (failed writes do not count); waits for the writer first.
    int WriteCount();
    // True when the last write that ended succeeded; false when it failed or none has ended yet.
    bool LastWriteWorked();

    const AtomicFile& File() const { return file_; }

private:
    void Run();
    void WaitUntilIdle(std::unique_lock<std::mutex>& lock);

    const AtomicFile file_;
    std::mutex mutex_;
    std::condition_variable wake_;  // something to write, or stop
    std::condition_variable idle_;  // nothing waits or is being written
    std::string waiting_;           // the newest text handed over, not yet taken
    std::string writing_;           // the text being written (the writer thread's own)
    bool hasWaiting_ = false;
    bool busy_ = false;
    bool stop_ = false;
    bool ended_ = false;            // a write has ended
    std::string lastError_;         // of the last write
    bool unreportedError_ = false;  // a write failed since the caller last heard
    int writes_ = 0;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace engine
