#pragma once
// PrefabPrefetch: reads and parses a list of prefab files on worker threads, in the list's order and a
// few files ahead of the loads that take them, so that a load on the game thread only builds the tree.
// Parsing is about half of the work of loading the tower's pieces at start-up.
//
// Take(path) hands over the parsed text of a listed path (waiting for it if a worker is on it, or
// parsing it there and then if none has started it); a path that is not listed, already taken, unsafe
// or missing gives none, and the caller loads it the usual way (which also logs why). At most `ahead`
// parsed texts wait to be taken, so the parsed documents held at once stay few; Recycle gives one back
// to be freed by a worker. The destructor stops the workers and drops what was not taken or freed.
//
// Without threads (the browser build) no worker starts and Take parses on the caller's thread.
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/io/PrefabLoader.h"

namespace engine {

class Resources;

struct PrefetchedPrefab {
    std::string file;  // the file's full path, for messages
    ParsedPrefab parsed;
};

class PrefabPrefetch {
public:
    PrefabPrefetch(const Resources& resources, std::vector<std::string> paths, int threads = 3,
                   int ahead = 12);
    ~PrefabPrefetch();
    PrefabPrefetch(const PrefabPrefetch&) = delete;
    PrefabPrefetch& operator=(const PrefabPrefetch&) = delete;

    std::optional<PrefetchedPrefab> Take(std::string_view path);
    // Hands back a parsed text that has been built, for a worker to free (a large document's many small
    // blocks cost the caller's thread nearly as much as building from it).
    void Recycle(ParsedPrefab spent);

private:
    enum class State { Waiting, Parsing, Ready, Taken };
    struct Entry {
        std::string path;
        State state = State::Waiting;
        std::optional<PrefetchedPrefab> result;  // none when the file is unsafe or missing
    };

    void Work();
    // True when an entry waits for a worker and the window has room; moves next_ past taken entries.
    bool ParseWaiting();
    std::optional<PrefetchedPrefab> Read(const std::string& path) const;

    const Resources& resources_;
    std::vector<Entry> entries_;
    std::map<std::string, size_t, std::less<>> index_;
    const int ahead_;
    std::mutex mutex_;
    std::condition_variable changed_;
    size_t next_ = 0;                  // the first entry no worker has looked at
    int readyCount_ = 0;               // parsed and not yet taken
    std::vector<ParsedPrefab> spent_;  // built from, to be freed by a worker
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
