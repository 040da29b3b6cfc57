/*
 * A one-slot mailbox between callers and a writer thread, guarded by one mutex. Submit fills the
 * slot and signals wake_; Run swaps the slot into its own buffer, writes it, records the outcome
 * and signals idle_, which Wait and WriteCount block on.
 */
#include "engine/io/BackgroundFileWriter.h"

#include <utility>

namespace engine {

BackgroundFileWriter::BackgroundFileWriter(AtomicFile file)
    : file_(std::move(file)), thread_([this] { Run(); }) {}

BackgroundFileWriter::~BackgroundFileWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

std::string BackgroundFileWriter::Submit(std::string& bytes) {
    std::string error;
    {
        std::lock_guard lock(mutex_);
        waiting_.swap(bytes);
        hasWaiting_ = true;
        // Clearing the flag only marks the error as told; lastError_ stays, so a later Wait can
        // return the same text again.
        if (unreportedError_) {
            error = lastError_;
            unreportedError_ = false;
        }
    }
    wake_.notify_one();
    return error;
}

void BackgroundFileWriter::WaitUntilIdle(std::unique_lock<std::mutex>& lock) {
    idle_.wait(lock, [this] { return !hasWaiting_ && !busy_; });
}

std::string BackgroundFileWriter::Wait() {
    std::unique_lock lock(mutex_);
    WaitUntilIdle(lock);
    unreportedError_ = false;
    return lastError_;
}

bool BackgroundFileWriter::HasUntoldError() {
    std::lock_guard lock(mutex_);
    return unreportedError_;
}

int BackgroundFileWriter::WriteCount() {
    std::unique_lock lock(mutex_);
    WaitUntilIdle(lock);
    return writes_;
}

bool BackgroundFileWriter::LastWriteWorked() {
    std::lock_guard lock(mutex_);
    return ended_ && lastError_.empty();
}

void BackgroundFileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Being woken by stop_ does not end the loop while a text waits, so one submitted just
        // before destruction still gets written.
        wake_.wait(lock, [this] { return hasWaiting_ || stop_; });
        if (!hasWaiting_) return;  // stopping with nothing left to write
        writing_.swap(waiting_);
        hasWaiting_ = false;
        busy_ = true;
        // Only this thread touches writing_, so the mutex can be free during the slow write and
        // Submit can refill waiting_ meanwhile.
        lock.unlock();
        std::string error = file_.Write(writing_);
        lock.lock();
        busy_ = false;
        ended_ = true;
        if (error.empty()) {
            ++writes_;
        } else {
            unreportedError_ = true;
        }
        lastError_ = std::move(error);
        if (!hasWaiting_) idle_.notify_all();
    }
}

}  // namespace engine
