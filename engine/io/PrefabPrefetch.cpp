/*
 * Hands entries from worker threads to Take through one mutex and one condition variable. The
 * constructor fills entries_ and index_ before a worker starts and neither changes size
 * afterwards, so an Entry reference and its path may be used without the lock, while state, result
 * and the counters need it. An entry goes from Waiting through Parsing and Ready to Taken, or
 * straight from Waiting to Taken when Take gets there first. Workers read, parse and free with the
 * lock released.
 */
#include "engine/io/PrefabPrefetch.h"

#include "engine/io/Resources.h"

namespace engine {

PrefabPrefetch::PrefabPrefetch(const Resources& resources, std::vector<std::string> paths, int threads,
                               int ahead)
    : resources_(resources), ahead_(ahead < 1 ? 1 : ahead) {
    entries_.reserve(paths.size());
    for (std::string& path : paths) {
        // A repeated path keeps its first place in the list. The index copies the path before the
        // entry takes it over by move.
        if (index_.count(path)) continue;
        index_.emplace(path, entries_.size());
        entries_.push_back({std::move(path), State::Waiting, std::nullopt});
    }
#ifndef __EMSCRIPTEN__
    for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
#else
    (void)threads;
#endif
}

PrefabPrefetch::~PrefabPrefetch() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

std::optional<PrefetchedPrefab> PrefabPrefetch::Read(const std::string& path) const {
    // Find would log a refused path; checking here first keeps the read silent.
    if (!Resources::IsSafePath(path)) return std::nullopt;
    auto file = resources_.Find(path);
    auto text = file ? Resources::ReadFileText(*file) : std::nullopt;
    if (!text) return std::nullopt;
    PrefetchedPrefab out;
    out.file = file->string();
    out.parsed = PrefabLoader::Parse(*text, out.file);
    return out;
}

void PrefabPrefetch::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !spent_.empty() || ParseWaiting(); });
        if (stopping_) return;
        if (!spent_.empty()) {
            ParsedPrefab spent = std::move(spent_.back());
            spent_.pop_back();
            lock.unlock();
            spent = {};  // freed here, off the caller's thread
            lock.lock();
            continue;
        }
        Entry& entry = entries_[next_++];
        entry.state = State::Parsing;
        lock.unlock();
        std::optional<PrefetchedPrefab> result = Read(entry.path);
        lock.lock();
        entry.result = std::move(result);
        entry.state = State::Ready;
        ++readyCount_;
        // Takers and workers wait on the same variable, so waking just one could miss the Take
        // that needs this entry.
        changed_.notify_all();
    }
}

bool PrefabPrefetch::ParseWaiting() {
    while (next_ < entries_.size() && entries_[next_].state != State::Waiting) ++next_;
    return next_ < entries_.size() && readyCount_ < ahead_;
}

void PrefabPrefetch::Recycle(ParsedPrefab spent) {
    if (workers_.empty()) return;  // freed here
    {
        std::lock_guard lock(mutex_);
        spent_.push_back(std::move(spent));
    }
    changed_.notify_one();
}

std::optional<PrefetchedPrefab> PrefabPrefetch::Take(std::string_view path) {
    auto it = index_.find(path);
    if (it == index_.end()) return std::nullopt;
    Entry& entry = entries_[it->second];
    std::unique_lock lock(mutex_);
    if (entry.state == State::Taken) return std::nullopt;
    if (entry.state == State::Waiting) {
        // No worker has come to it (none runs, or they are further back): parse it here.
        entry.state = State::Taken;
        // Taken was set under the lock, so ParseWaiting skips this entry and no worker parses it
        // again.
        lock.unlock();
        return Read(entry.path);
    }
    changed_.wait(lock, [&entry] { return entry.state == State::Ready; });
    entry.state = State::Taken;
    --readyCount_;
    changed_.notify_all();
    return std::move(entry.result);
}

}  // namespace engine
